/*
 * Builds the dialog that picks either the current history record or a date range for deleting or
 * exporting, and for an export a text or spreadsheet target. UsunHist presets every control from a
 * WyborUsunHist and runs the dialog modally. Only on OK does it read the controls back through
 * Wybor into the same struct, so the caller's struct keeps its old values on cancel. The dates are
 * enabled only while the range option is on, and OK is refused while a range has its dates out of
 * order.
 */
#include "history/okna/TFrmUsunHist.h"

#include "history/okna/PolaDat.h"
#include "platform/okna/ModalRunner.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kw {
namespace {

// Qt makes radio buttons that share a parent widget auto-exclusive. So rbTekstowy and rbExcel
// (parent gbEksport) form one group, and rbPojedynczy and rbOkres (parent this) form another.
QRadioButton* Opcja(const char* nazwa, const QString& napis, QWidget* rodzic) {
    auto* r = new QRadioButton(napis, rodzic);
    r->setObjectName(QString::fromLatin1(nazwa));
    return r;
}

} // namespace

TFrmUsunHist::TFrmUsunHist(TrybUsunHist tryb, const WyborUsunHist& wybor, QWidget* parent)
    : QDialog(parent) {
    // One flag drives both the wording of the title and options and whether the target group is
    // shown.
    const bool eksport = tryb == TrybUsunHist::Eksport;
    setObjectName(QStringLiteral("FrmUsunHist"));
    setWindowTitle(eksport ? QStringLiteral("Eksport zapisów operacji do pliku")
                           : QStringLiteral("Usuwanie zapisów operacji"));
    rbPojedynczy = Opcja("rbPojedynczy",
                         eksport ? QStringLiteral("Eksport pojedynczego, zaznaczonego zapisu")
                                 : QStringLiteral("Usunięcie pojedynczego, zaznaczonego zapisu"),
                         this);
    rbOkres = Opcja("rbOkres",
                    eksport ? QStringLiteral("Eksport zapisów z okresu (OD - DO)")
                            : QStringLiteral("Usunięcie zapisów z okresu (OD - DO)"),
                    this);
    dtpOD = PoleDaty("dtpOD", wybor.od, this);
    dtpDO = PoleDaty("dtpDO", wybor.do_, this);
    gbEksport = new QGroupBox(QStringLiteral("Eksport do:"), this);
    gbEksport->setObjectName(QStringLiteral("gbEksport"));
    rbTekstowy = Opcja("rbTekstowy", QStringLiteral("pliku tekstowego"), gbEksport);
    rbExcel = Opcja("rbExcel", QStringLiteral("Excel'a"), gbEksport);
    auto* cele = new QVBoxLayout(gbEksport);
    cele->addWidget(rbTekstowy);
    cele->addWidget(rbExcel);
    // In delete mode the target group is hidden, but its buttons are still set from doArkusza and
    // read back by Wybor, so that value passes through unchanged.
    gbEksport->setVisible(eksport);
    bbtnOK = new QPushButton(QStringLiteral("OK"), this);
    bbtnOK->setObjectName(QStringLiteral("bbtnOK"));
    bbtnAnuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    bbtnAnuluj->setObjectName(QStringLiteral("bbtnAnuluj"));

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(rbPojedynczy);
    uklad->addWidget(rbOkres);
    uklad->addLayout(UkladDat(dtpOD, dtpDO));
    uklad->addWidget(gbEksport);
    uklad->addLayout(RzadPrzyciskow(bbtnOK, bbtnAnuluj));

    (wybor.pojedynczy ? rbPojedynczy : rbOkres)->setChecked(true);
    (wybor.doArkusza ? rbExcel : rbTekstowy)->setChecked(true);
    // Called once by hand because the options were checked before the toggled connection existed.
    // Since toggled fires on both check and uncheck of rbOkres, the dates follow every later
    // switch.
    WlaczDaty();
    connect(rbOkres, &QRadioButton::toggled, this, &TFrmUsunHist::WlaczDaty);
    connect(bbtnOK, &QPushButton::clicked, this, &TFrmUsunHist::bbtnOKClick);
    connect(bbtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

WyborUsunHist TFrmUsunHist::Wybor() const {
    return {rbPojedynczy->isChecked(), rbExcel->isChecked(), dtpOD->date(), dtpDO->date()};
}

void TFrmUsunHist::WlaczDaty() {
    dtpOD->setEnabled(rbOkres->isChecked());
    dtpDO->setEnabled(rbOkres->isChecked());
}

void TFrmUsunHist::bbtnOKClick() {
    // Date order is checked only for a range; for a single record the dates are ignored and may
    // stay in any order.
    if (rbOkres->isChecked() && !SprawdzKolejnoscDat(dtpOD->date(), dtpDO->date(), dtpOD))
        return;
    accept();
}

bool UsunHist(TrybUsunHist tryb, WyborUsunHist& wybor, QWidget* rodzic) {
    TFrmUsunHist okno(tryb, wybor, rodzic);
    if (UruchomModalnie(okno) != QDialog::Accepted)
        return false;
    wybor = okno.Wybor();
    return true;
}

} // namespace kw
