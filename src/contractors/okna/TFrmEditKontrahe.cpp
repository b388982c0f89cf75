/*
 * Builds and runs the dialog that shows or edits one contractor. The constructor builds the
 * widgets, fills them from the contractor and, when asked, locks them; Wartosci reads them back
 * into a new Kontrahent carrying the original code. The account fields are checked each time they
 * lose focus, and the clipboard button refills the fields from the contractor the program holds.
 * EdytujKontrahenta creates the dialog under an hourglass cursor, runs it modally, and copies the
 * values back only when it is accepted in editable mode.
 */
#include "contractors/okna/TFrmEditKontrahe.h"

#include "contractors/ZasadyEdytora.h"
#include "contractors/okna/PoleWielkichLiter.h"
#include "platform/KursorKlepsydry.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace kw {
namespace {

// Creates a named line edit under the given parent, which owns it, and caps typing at dlugosc
// characters.
QLineEdit* pole(QWidget* rodzic, const char* nazwa, int dlugosc) {
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setMaxLength(dlugosc);
    return e;
}

// Puts the label in column 0 and the widget in column 1 of row r; the label is created under the
// widget's parent and made its buddy.
void wiersz(QGridLayout* g, int r, const QString& etykieta, QWidget* w) {
    auto* l = new QLabel(etykieta, w->parentWidget());
    l->setBuddy(w);
    g->addWidget(l, r, 0);
    g->addWidget(w, r, 1);
}

} // namespace

TFrmEditKontrahe::TFrmEditKontrahe(const Kontrahent& kontrahent, bool tylkoDoOdczytu,
                                   const Kontrahent& schowek, QWidget* parent)
    : QDialog(parent), kod_(kontrahent.KOD), schowek_(schowek) {
    setObjectName(QStringLiteral("FrmEditKontrahe"));
    // The widgets must exist before pokaz fills them and before read-only mode locks them.
    zbuduj();
    pokaz(kontrahent);
    if (tylkoDoOdczytu)
        ustawTylkoDoOdczytu();
    setWindowTitle(tylkoDoOdczytu ? QStringLiteral("Przeglądanie danych kontrahenta")
                                  : QStringLiteral("Wprowadzanie/poprawianie danych kontrahenta"));
    // The clipboard button is enabled only when the held contractor's first name line is not
    // blank.
    btnSchowek->setEnabled(!schowek_.NAZWA1.trimmed().isEmpty());
}

void TFrmEditKontrahe::zbuduj() {
    Edit1 = pole(this, "Edit1", 40);
    Edit2 = pole(this, "Edit2", 40);
    Edit3 = pole(this, "Edit3", 50);
    Edit5 = pole(this, "Edit5", 60);
    Edit6 = pole(this, "Edit6", 60);
    Edit7 = pole(this, "Edit7", 60);
    Edit8 = pole(this, "Edit8", 60);
    Edit4 = pole(this, "Edit4", 100);
    CheckBox1 = new QCheckBox(QStringLiteral("Dłużnik"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Wierzyciel"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    edtFiltr = pole(this, "edtFiltr", 3);
    PiszWielkimiLiterami(*edtFiltr);

    auto* gbZUS = new QGroupBox(QStringLiteral("Dodatkowe dane - do przelewów ZUS"), this);
    edtNazwSkr1 = pole(gbZUS, "edtNazwSkr1", 27);
    edtNazwSkr2 = pole(gbZUS, "edtNazwSkr2", 27);
    cbIdent = new QComboBox(gbZUS);
    cbIdent->setObjectName(QStringLiteral("cbIdent"));
    // Editable, so that a clipboard's stored character can stand in it as it is.
    cbIdent->setEditable(true);
    // Entries come from TypyIdentyfikatora, so they match the first-character mapping used by
    // pokaz and Wartosci.
    cbIdent->addItems(TypyIdentyfikatora());
    edtIdent = pole(gbZUS, "edtIdent", 14);
    edtNIP = pole(gbZUS, "edtNIP", 13);

    auto* g = new QGridLayout;
    wiersz(g, 0, QStringLiteral("Nazwa"), Edit1);
    // The second name line has no label of its own and sits under the first.
    g->addWidget(Edit2, 1, 1);
    wiersz(g, 2, QStringLiteral("Adres"), Edit3);
    wiersz(g, 3, QStringLiteral("Bank 1"), Edit5);
    wiersz(g, 4, QStringLiteral("Konto 1"), Edit6);
    wiersz(g, 5, QStringLiteral("Bank 2"), Edit7);
    wiersz(g, 6, QStringLiteral("Konto 2"), Edit8);
    wiersz(g, 7, QStringLiteral("Uwagi o kontrahencie"), Edit4);
    auto* role = new QHBoxLayout;
    role->addWidget(CheckBox1);
    role->addWidget(CheckBox2);
    role->addStretch();
    role->addWidget(new QLabel(QStringLiteral("Kod grupy"), this));
    role->addWidget(edtFiltr);
    // The role boxes and the group code share row 8 in the fields' column.
    g->addLayout(role, 8, 1);

    // Passing gbZUS makes this grid the group box's layout.
    auto* z = new QGridLayout(gbZUS);
    wiersz(z, 0, QStringLiteral("Nazwa skrócona"), edtNazwSkr1);
    wiersz(z, 1, QStringLiteral("Nazwa skrócona (cd.)"), edtNazwSkr2);
    wiersz(z, 2, QStringLiteral("Typ identyfiatora uzupełniającego"), cbIdent);
    wiersz(z, 3, QStringLiteral("Identyfikator uzupełniający"), edtIdent);
    wiersz(z, 4, QStringLiteral("NIP"), edtNIP);

    btnSchowek = new QPushButton(QStringLiteral("Wpisz dane ze schowka"), this);
    btnSchowek->setObjectName(QStringLiteral("btnSchowek"));
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // As the default button, OK is what Enter in a field triggers.
    btnOK->setDefault(true);
    btnAnuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(btnSchowek);
    przyciski->addStretch();
    przyciski->addWidget(btnOK);
    przyciski->addWidget(btnAnuluj);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(g);
    uklad->addWidget(gbZUS);
    uklad->addLayout(przyciski);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSchowek, &QPushButton::clicked, this, &TFrmEditKontrahe::btnSchowekClick);
    // Focus loss on either account field reaches eventFilter, which runs the check.
    Edit6->installEventFilter(this);
    Edit8->installEventFilter(this);
}

void TFrmEditKontrahe::pokaz(const Kontrahent& k) {
    Edit1->setText(k.NAZWA1);
    Edit2->setText(k.NAZWA2);
    Edit3->setText(k.ADRES);
    Edit5->setText(k.BANK1);
    Edit6->setText(k.KONTO1);
    Edit7->setText(k.BANK2);
    Edit8->setText(k.KONTO2);
    Edit4->setText(k.INFO);
    CheckBox1->setChecked(k.DLUZNIK);
    CheckBox2->setChecked(k.WIERZYCIEL);
    edtNazwSkr1->setText(k.NAZWASKR1);
    edtNazwSkr2->setText(k.NAZWASKR2);
    // The stored letter is shown as its full list entry; an unknown letter leaves the box blank.
    cbIdent->setEditText(TekstTypuIdentyfikatora(k.TYP_IDENTY));
    edtIdent->setText(k.IDENTYFIKA);
    edtNIP->setText(k.NIP);
    edtFiltr->setText(k.FILTR);
}

void TFrmEditKontrahe::ustawTylkoDoOdczytu() {
    // Every line edit of the dialog, including those in the group box, becomes read-only.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setReadOnly(true);
    CheckBox1->setEnabled(false);
    CheckBox2->setEnabled(false);
    cbIdent->setEnabled(false);
}

Kontrahent TFrmEditKontrahe::Wartosci() const {
    Kontrahent k;
    k.KOD = kod_;
    k.NAZWA1 = Edit1->text();
    k.NAZWA2 = Edit2->text();
    k.ADRES = Edit3->text();
    k.BANK1 = Edit5->text();
    k.KONTO1 = Edit6->text();
    k.BANK2 = Edit7->text();
    k.KONTO2 = Edit8->text();
    k.INFO = Edit4->text();
    k.DLUZNIK = CheckBox1->isChecked();
    k.WIERZYCIEL = CheckBox2->isChecked();
    k.NAZWASKR1 = edtNazwSkr1->text();
    k.NAZWASKR2 = edtNazwSkr2->text();
    // The combo's text goes back to a single type letter or empty; a hand-typed "p - PESEL"
    // becomes "P".
    k.TYP_IDENTY = TypZTekstu(cbIdent->currentText());
    k.IDENTYFIKA = edtIdent->text();
    k.NIP = edtNIP->text();
    k.FILTR = edtFiltr->text();
    return k;
}

void TFrmEditKontrahe::btnSchowekClick() {
    // Replaces every field, including the role boxes and the group code, with the clipboard's
    // values.
    pokaz(schowek_);
    // Then shows the clipboard's stored type as raw text instead of pokaz's list entry, which the
    // editable box allows.
    cbIdent->setEditText(schowek_.TYP_IDENTY);
}

void TFrmEditKontrahe::SprawdzKonto(QLineEdit* pole) {
    // A blank or valid account gives no message.
    if (KontoDoPrzyjecia(pole->text()))
        return;
    // The message names the failing field; the text itself is left as it is.
    PokazBlad(pole == Edit6 ? QStringLiteral("Niepoprawny numer konta 1")
                            : QStringLiteral("Niepoprawny numer konta 2"),
              this);
}

bool TFrmEditKontrahe::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::FocusOut && (obiekt == Edit6 || obiekt == Edit8))
        SprawdzKonto(static_cast<QLineEdit*>(obiekt));
    // The event is passed on to the base filter, so the field still loses focus as usual.
    return QDialog::eventFilter(obiekt, zdarzenie);
}

bool EdytujKontrahenta(Kontrahent& kontrahent, bool tylkoDoOdczytu, const Kontrahent& schowek,
                       QWidget* rodzic) {
    std::unique_ptr<TFrmEditKontrahe> okno;
    {
        // The hourglass shows only while the dialog is built; the scope ends it before the modal
        // loop starts.
        const KursorKlepsydry klepsydra;
        okno = std::make_unique<TFrmEditKontrahe>(kontrahent, tylkoDoOdczytu, schowek, rodzic);
    }
    // Only Accepted counts as confirmation.
    const bool ok = UruchomModalnie(*okno) == QDialog::Accepted;
    // A read-only view leaves kontrahent untouched even when confirmed, though the result still
    // reports OK.
    if (ok && !tylkoDoOdczytu)
        kontrahent = okno->Wartosci();
    return ok;
}

} // namespace kw
