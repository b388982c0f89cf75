/*
 * Builds the "Wydruk tekstowy" dialog with two independent radio groups, one for the printer
 * emulation and one for the coding of Polish letters, plus a "do not show again" box and the OK
 * and Anuluj buttons. Callers push the stored one-letter codes in through UstawEmulacje,
 * UstawPolskieZnaki and UstawNiePokazuj before running it. They read them back through Emulacja,
 * PolskieZnaki and NiePokazuj afterwards. Ticking the box by hand asks for confirmation and takes
 * the tick off again unless the answer is yes.
 */
#include "printing/okna/TFrmUstaw.h"

#include "platform/okna/MessageBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace kw {

namespace {

QRadioButton* Przycisk(const char* nazwa, const QString& tekst, QWidget* rodzic) {
    auto* przycisk = new QRadioButton(tekst, rodzic);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    return przycisk;
}

// Adding the buttons to the box's layout reparents them into the group box, so auto-exclusivity
// works per box: picking EPSON FX never unchecks Latin II.
QGroupBox* Grupa(const QString& tytul, std::initializer_list<QRadioButton*> przyciski) {
    auto* grupa = new QGroupBox(tytul);
    auto* uklad = new QVBoxLayout(grupa);
    for (QRadioButton* przycisk : przyciski)
        uklad->addWidget(przycisk);
    return grupa;
}

const QString Objasnienie =
    QStringLiteral("Wydruk tekstowy przeznaczony jest dla drukarek igłowych.\n"
                   "Należy ustawić emulację drukarki oraz sposób kodowania\n"
                   "polskich znaków właściwy dla posiadanej drukarki igłowej.\n"
                   "W razie wątpliwości prosimy zapytać sprzedawcę drukarki\n"
                   "lub serwis informatyczny firmy.");

const QString PytanieNiePokazuj = QStringLiteral("Wyłączenie pojawiania się w przyszłości\r\n"
                                                 "okna z ustawieniami dla drukarki igłowej.\r\n"
                                                 "Czy jesteś pewien, że parametry drukarki\r\n"
                                                 "ustawione są poprawnie ?");

} // namespace

TFrmUstaw::TFrmUstaw(QWidget* parent)
    : QDialog(parent), rbIBM(Przycisk("rbIBM", QStringLiteral("IBM Proprinter"), this)),
      rbEpson(Przycisk("rbEpson", QStringLiteral("EPSON FX"), this)),
      rbMazowia(Przycisk("rbMazowia", QStringLiteral("Mazowia"), this)),
      rbLatin(Przycisk("rbLatin", QStringLiteral("Latin II"), this)),
      rbBezLiter(Przycisk("rbBezLiter", QStringLiteral("Generowane"), this)),
      cbNiePokazuj(new QCheckBox(
          QStringLiteral("Nie pokazuj więcej tego okna (po poprawnym ustawieniu !)"), this)) {
    setObjectName(QStringLiteral("FrmUstaw"));
    setWindowTitle(QStringLiteral("Wydruk tekstowy"));
    cbNiePokazuj->setObjectName(QStringLiteral("cbNiePokazuj"));
    cbNiePokazuj->setChecked(true);
    // Connected to clicked rather than toggled: a programmatic setChecked here, in UstawNiePokazuj
    // or in cbNiePokazujClick itself emits no clicked, so only a user's click raises the question.
    connect(cbNiePokazuj, &QCheckBox::clicked, this, &TFrmUstaw::cbNiePokazujClick);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(Objasnienie, this));
    auto* grupy = new QHBoxLayout;
    grupy->addWidget(UtworzEmulacje());
    grupy->addWidget(UtworzPolskieZnaki());
    uklad->addLayout(grupy);
    uklad->addWidget(cbNiePokazuj);
    uklad->addWidget(UtworzPrzyciski());
}

QWidget* TFrmUstaw::UtworzEmulacje() {
    return Grupa(QStringLiteral("Emulacja drukarki"), {rbIBM, rbEpson});
}

QWidget* TFrmUstaw::UtworzPolskieZnaki() {
    return Grupa(QStringLiteral("Polskie znaki"), {rbMazowia, rbLatin, rbBezLiter});
}

QWidget* TFrmUstaw::UtworzPrzyciski() {
    auto* pasek = new QWidget(this);
    auto* uklad = new QHBoxLayout(pasek);
    auto* ok = new QPushButton(QStringLiteral("OK"), pasek);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), pasek);
    ok->setObjectName(QStringLiteral("bbtnOK"));
    anuluj->setObjectName(QStringLiteral("bbtnAnuluj"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    uklad->addStretch();
    uklad->addWidget(ok);
    uklad->addWidget(anuluj);
    return pasek;
}

// Checking one radio button unchecks the other of its group, so exactly one emulation is set after
// this call.
void TFrmUstaw::UstawEmulacje(const QString& drukarka) {
    (drukarka == QLatin1String("E") ? rbEpson : rbIBM)->setChecked(true);
}

QString TFrmUstaw::Emulacja() const {
    return rbEpson->isChecked() ? QStringLiteral("E") : QStringLiteral("I");
}

// An unknown code leaves the coding group as it was, which on a fresh dialog means no button is
// checked; PolskieZnaki then falls back to the caller's value.
void TFrmUstaw::UstawPolskieZnaki(const QString& polskieZnaki) {
    if (polskieZnaki == QLatin1String("L"))
        rbLatin->setChecked(true);
    else if (polskieZnaki == QLatin1String("M"))
        rbMazowia->setChecked(true);
    else if (polskieZnaki == QLatin1String("G"))
        rbBezLiter->setChecked(true);
}

// Example: opened with "X", nothing gets checked, and after OK the caller's "X" comes back
// unchanged.
QString TFrmUstaw::PolskieZnaki(const QString& dotychczasowe) const {
    if (rbLatin->isChecked())
        return QStringLiteral("L");
    if (rbMazowia->isChecked())
        return QStringLiteral("M");
    if (rbBezLiter->isChecked())
        return QStringLiteral("G");
    return dotychczasowe;
}

void TFrmUstaw::UstawNiePokazuj(bool niePokazuj) {
    cbNiePokazuj->setChecked(niePokazuj);
}

bool TFrmUstaw::NiePokazuj() const {
    return cbNiePokazuj->isChecked();
}

// Unticking needs no confirmation. The question defaults to Nie, and any answer other than Tak,
// closing the message included, takes the tick back off.
void TFrmUstaw::cbNiePokazujClick(bool zaznaczony) {
    if (!zaznaczony)
        return;
    const Komunikat pytanie{PytanieNiePokazuj, QStringLiteral("UWAGA !"), Ikona::Ostrzezenie,
                            Przyciski::TakNie, Odpowiedz::Nie};
    if (PokazKomunikat(pytanie, this) != Odpowiedz::Tak)
        cbNiePokazuj->setChecked(false);
}

} // namespace kw
