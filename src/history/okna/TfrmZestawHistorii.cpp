/*
 * Asks for the date range of the printed statement of transfers and, for payers and for payees
 * separately, either all or only those matching given words. ZestawHistorii builds the dialog from
 * a StanHistorii and runs it modally. On OK it folds the dialog's values back into that same state
 * through Wybor, leaving every other field as it was. Grupa builds each all-or-words pair and
 * hands the created widgets back through reference parameters, which is how those member pointers
 * get set.
 */
#include "history/okna/TfrmZestawHistorii.h"

#include "history/okna/PolaDat.h"
#include "platform/okna/ModalRunner.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kw {
TfrmZestawHistorii::TfrmZestawHistorii(const StanHistorii& stan, QWidget* parent)
    : QDialog(parent), dtpOD(PoleDaty("dtpOD", stan.DataUsuwaniaOD)),
      dtpDO(PoleDaty("dtpDO", stan.DataUsuwaniaDO)), bbtnOK(new QPushButton(QStringLiteral("&OK"))),
      bbtnAnuluj(new QPushButton(QStringLiteral("Anuluj"))) {
    setObjectName(QStringLiteral("frmZestawHistorii"));
    setWindowTitle(QStringLiteral("Drukuj zestawienie przelewów"));
    bbtnOK->setObjectName(QStringLiteral("bbtnOK"));
    bbtnAnuluj->setObjectName(QStringLiteral("bbtnAnuluj"));

    auto* dni = new QGroupBox(QStringLiteral("wystawionych w dniach"));
    UkladDat(dtpOD, dtpDO, dni);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(dni);
    // Grupa assigns rbWszyscyZlec, rbWybraniZlec and edtZleceniodawca through its reference
    // parameters, so those members hold nothing until this call returns.
    uklad->addWidget(Grupa(QStringLiteral("dla zleceniodawców (dłużników)"), rbWszyscyZlec,
                           rbWybraniZlec, edtZleceniodawca, "Zlec", stan.CzyWszyscyZlec,
                           stan.strZleceniodawca));
    uklad->addWidget(Grupa(QStringLiteral("dla odbiorców (wierzycieli)"), rbWszyscyOdb,
                           rbWybraniOdb, edtOdbiorca, "Odb", stan.CzyWszyscyOdb, stan.strOdbiorca));
    uklad->addLayout(RzadPrzyciskow(bbtnOK, bbtnAnuluj));
    // The fields can be named only here, after Grupa has created them above.
    edtZleceniodawca->setObjectName(QStringLiteral("edtZleceniodawca"));
    edtOdbiorca->setObjectName(QStringLiteral("edtOdbiorca"));

    connect(bbtnOK, &QPushButton::clicked, this, &TfrmZestawHistorii::bbtnOKClick);
    connect(bbtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// The words are asked for only while "zawierających w nazwie, adresie wyrazy:" is chosen.
QWidget* TfrmZestawHistorii::Grupa(const QString& tytul, QRadioButton*& wszyscy,
                                   QRadioButton*& wybrani, QLineEdit*& wyrazy, const char* nazwa,
                                   bool czyWszyscy, const QString& tekst) {
    auto* grupa = new QGroupBox(tytul);
    wszyscy = new QRadioButton(QStringLiteral("wszystkich"), grupa);
    wszyscy->setObjectName(QStringLiteral("rbWszyscy") + QLatin1String(nazwa));
    wybrani = new QRadioButton(QStringLiteral("zawierających w nazwie, adresie wyrazy:"), grupa);
    wybrani->setObjectName(QStringLiteral("rbWybrani") + QLatin1String(nazwa));
    wyrazy = new QLineEdit(tekst, grupa);
    auto* uklad = new QVBoxLayout(grupa);
    uklad->addWidget(wszyscy);
    uklad->addWidget(wybrani);
    uklad->addWidget(wyrazy);
    (czyWszyscy ? wszyscy : wybrani)->setChecked(true);
    // Set by hand because the option was checked before the connection below exists.
    wyrazy->setVisible(!czyWszyscy);
    QLineEdit* pole = wyrazy;
    // toggled fires on both check and uncheck of the words option, so the field is visible exactly
    // while that option is chosen.
    connect(wybrani, &QRadioButton::toggled, pole, &QLineEdit::setVisible);
    return grupa;
}

// Text in a hidden word field is still read back, so words typed earlier are kept in the state
// after switching to all.
StanHistorii TfrmZestawHistorii::Wybor(StanHistorii stan) const {
    stan.DataUsuwaniaOD = dtpOD->date();
    stan.DataUsuwaniaDO = dtpDO->date();
    stan.CzyWszyscyZlec = rbWszyscyZlec->isChecked();
    stan.CzyWszyscyOdb = rbWszyscyOdb->isChecked();
    stan.strZleceniodawca = edtZleceniodawca->text();
    stan.strOdbiorca = edtOdbiorca->text();
    return stan;
}

void TfrmZestawHistorii::bbtnOKClick() {
    // Without the date check passing, the dialog stays open.
    if (SprawdzKolejnoscDat(dtpOD->date(), dtpDO->date(), dtpOD))
        accept();
}

bool ZestawHistorii(StanHistorii& stan, QWidget* rodzic) {
    TfrmZestawHistorii okno(stan, rodzic);
    if (UruchomModalnie(okno) != QDialog::Accepted)
        return false;
    stan = okno.Wybor(stan);
    return true;
}

} // namespace kw
