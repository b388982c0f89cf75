/*
 * Drives the main transfer window. The constructor builds and wires the controls. FormCreate then
 * loads the tables, the configuration, the title lists and the saved window state, and only
 * afterwards does polaczZmiany tie every edit to the reuse switch, so restored values never clear
 * it. Przelew and UstawPrzelew map each TTransfer field to its control and back, and CONFIG.INI is
 * read and written through them. The transfer kind picks the visible panels through UstawRodzaj
 * and pokazPanele, and closing saves the configuration and window state once, guarded by
 * utworzone_.
 */
#include "app/main/TFrmMain.h"

#include "batch/okna/TZbiorowkaFrm.h"
#include "dictionaries/okna/PobierzOpis.h"
#include "package/PrzyjeciePaczki.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/TComboEdit.h"
#include "printing/dialog/PorzadkiWzorow.h"
#include "przelew/ListyTytulow.h"
#include "przelew/config/Konfiguracja.h"
#include "przelew/okna/TRxCalcEdit.h"
#include "przelew/tabele/ZamianaKontZUS.h"
#include "settings/PrzyjecieHasla.h"
#include "settings/okna/TfrmPass.h"
#include "settings/okna/TfrmUstawienia.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace kw {
namespace {

// The x position of the general panel when the ZUS kind shows it.
constexpr int LewaKrawedzPaneli = 8;

// Number 1 names the first title line's file and 2 the second; ZnajdzPlik looks each one up in the
// data folder.
QString plikTytulow(const Srodowisko& s, int numer) {
    return ZnajdzPlik(s.folderDanych, QStringLiteral("tytulem%1.txt").arg(numer));
}

// Refilling the list wipes the edit text, so the typed text is saved first and put back last.
// Index -1 keeps the first item from replacing it. An unreadable file gives an empty list;
// otherwise the lines are sorted case-insensitively.
void wczytajListe(QComboBox* lista, const QString& sciezka) {
    const QString tekst = lista->currentText();
    QStringList linie = CzytajLinie(sciezka).value_or(QStringList());
    linie.sort(Qt::CaseInsensitive);
    lista->clear();
    lista->addItems(linie);
    lista->setCurrentIndex(-1);
    lista->setEditText(tekst);
}

// At most two banks are added; each item's text is the bank and its data the account, which
// ComboBox1Select and ComboBox2Select copy into the account field.
void ustawListeBankow(QComboBox* lista, const ListaBankow& banki) {
    lista->clear();
    for (int i = 0; i < banki.ile && i < 2; ++i)
        lista->addItem(banki.bank[i], banki.konto[i]);
}

// Reverses ustawListeBankow: at most the first two items are read, and ile is the count capped at
// 2, so a list of three items gives 2.
ListaBankow listaBankow(const QComboBox* lista) {
    ListaBankow banki;
    for (int i = 0; i < lista->count() && i < 2; ++i) {
        banki.bank[i] = lista->itemText(i);
        banki.konto[i] = lista->itemData(i).toString();
    }
    banki.ile = std::min(lista->count(), 2);
    return banki;
}

// Drops the first ignorowane characters; the clamp makes out-of-range counts harmless, so -3 keeps
// the whole name and 50 on a 10-character name gives an empty string.
QString bezPoczatku(const QString& nazwa, int ignorowane) {
    return nazwa.mid(std::clamp(ignorowane, 0, static_cast<int>(nazwa.size())));
}

// Maps the first character of a contractor's identifier type to the tax form's entry; any other
// code gives an empty string. Statics let the result be returned by reference.
const QString& typIdentyfikatoraPodatku(QChar kod) {
    static const QString dowod = QStringLiteral("1 - Dowód osobisty");
    static const QString paszport = QStringLiteral("2 - Paszport");
    static const QString pesel = QStringLiteral("P - PESEL");
    static const QString regon = QStringLiteral("R - REGON");
    static const QString brak;
    switch (kod.unicode()) {
    case '1':
        return dowod;
    case '2':
        return paszport;
    case 'P':
        return pesel;
    case 'R':
        return regon;
    default:
        return brak;
    }
}

} // namespace

// pytania_ is bound once here to one of the two sinks, which are declared before it and so already
// exist. foldery_ is built from srodowisko_, which is declared first.
TFrmMain::TFrmMain(Srodowisko srodowisko, QWidget* parent)
    : QWidget(parent), srodowisko_(std::move(srodowisko)),
      pytania_(srodowisko_.TrybAutomatyczny() ? static_cast<Pytania&>(pytaniaBezOkien_)
                                              : pytaniaOkien_),
      foldery_{srodowisko_.folderProgramu, srodowisko_.folderDanych,
               srodowisko_.folderKontrahentow} {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Kwitarka"));
    zbudujWidoki();
    // Must follow zbudujWidoki, because every connection uses control pointers that stay null
    // until the controls are built.
    polaczPrzyciski();
}

TFrmMain::~TFrmMain() = default;

QString TFrmMain::PlikKonfiguracji() const {
    return ZnajdzPlik(srodowisko_.folderProgramu, QStringLiteral("CONFIG.INI"));
}

// Passes when the colour check is switched off or the depth is at least 8 bits; otherwise it shows
// the message and returns false, which makes FormCreate fail.
bool TFrmMain::SprawdzGlebieKolorow(int bityNaPiksel) {
    if (srodowisko_.BezSprawdzaniaKolorow() || bityNaPiksel >= 8)
        return true;
    pytania_.Pokaz(
        {QStringLiteral("Program może działać jedynie w trybie 256 kolorów (lub więcej).\r\n"
                        "Proszę zmienić ustawienia karty graficznej i ponownie uruchomić program"),
         QStringLiteral("Nieprawidłowe ustawienie dla karty graficznej"), Ikona::Informacja,
         Przyciski::Ok, Odpowiedz::Ok});
    return false;
}

// The order matters. The tables are prepared before the package and the ZUS account change use
// apPaczka and apKontrahe. The configuration is read before the start counter and SciezkaDoPaczki
// are used. utworzone_ is set last, so FormClose saves nothing for a window whose creation failed.
bool TFrmMain::FormCreate() {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    // Without a primary screen the colour check is skipped.
    if (ekran && !SprawdzGlebieKolorow(ekran->depth()))
        return false;
    setWindowTitle(srodowisko_.TytulOkna());
    przygotujTabele();
    UsunPrzestarzalyWzor(srodowisko_.folderProgramu);
    czytajKonfiguracje();
    WczytajListyTytulow();
    // The date is always today, whatever the configuration held. edtRok is set explicitly because
    // setDate emits no change when the date is already today.
    DateTimePicker1->setDate(QDate::currentDate());
    edtRok->setText(PoprzedniMiesiac(DateTimePicker1->date()));
    // The counter comes from the configuration and is saved at close; FormShow resets it once it
    // passes 24.
    ++ustawienia_.IloscUruchomien;
    bbtnImportuj->setEnabled(
        PrzyjmijPaczke(apPaczka, ustawienia_.SciezkaDoPaczki, foldery_.dane, pytania_));
    ZamienKontaZUS(apKontrahe, ustawienia_.ZmienionoKontaZUS, pytania_);
    // The kind that UstawPrzelew restored in czytajKonfiguracje is replaced here by the general
    // kind.
    UstawRodzaj(RodzajPrzelewu::Ogolny);
    UsunWzory2004(srodowisko_.folderProgramu, QDate::currentDate());
    ZastosujSplitPayment();
    // Runs after UstawPrzelew, so the configured currency text survives the refill.
    wczytajWaluty();
    // Created only now, so FormClose saves window state only for a window that was fully created.
    przechowalnia_.emplace(PlikKonfiguracji(), QStringLiteral("Main"));
    przechowalnia_->Przywroc(*this);
    polaczZmiany();
    utworzZbiorowke();
    utworzone_ = true;
    return true;
}

// The password is asked only on an ordinary start with UstawHaslo set. SprawdzHaslo may change
// Haslo, and only then is it written; a failed write is reported, but entry is still allowed.
bool TFrmMain::SprawdzWejscie() {
    if (srodowisko_.TrybAutomatyczny() || !ustawienia_.UstawHaslo)
        return true;
    const QString przed = ustawienia_.Haslo;
    if (!SprawdzHaslo(ustawienia_, this)) {
        pytania_.Blad(QStringLiteral("Błędne hasło."));
        return false;
    }
    if (ustawienia_.Haslo != przed && !ZapiszHaslo(PlikKonfiguracji(), ustawienia_))
        pytania_.Blad(QStringLiteral("Nie można zapisać pliku %1.").arg(PlikKonfiguracji()));
    return true;
}

void TFrmMain::bbtnUstawieniaClick() {
    // A false result leaves everything as it was.
    if (!UstawieniaProgramu(ustawienia_, pytania_, this))
        return;
    ZastosujSplitPayment();
    // The ZUS kind shows the general panel at the left edge; only the general kind moves it.
    if (rbOgolny->isChecked())
        ZastosujUkladOgolny();
}

// Runs only on the first show. In automatic mode the zero-delay timer queues the close, so it runs
// from the event loop after showing has finished. Interactively, more than 24 starts trigger the
// tidy-up: a saved count of 24 becomes 25 in FormCreate, which runs BitBtn3Click and resets the
// count to 0.
void TFrmMain::FormShow() {
    if (srodowisko_.TrybAutomatyczny()) {
        // Nothing asks a question in automatic mode; the program ends when the work is done.
        drukujPaczkeAutomatycznie();
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    if (ustawienia_.IloscUruchomien > 24) {
        BitBtn3Click();
        ustawienia_.IloscUruchomien = 0;
    }
}

bool TFrmMain::FormCloseQuery() {
    // Checks the first parameter, in any case, rather than TrybAutomatyczny.
    if (srodowisko_.Parametr1().toUpper() == QLatin1String("AUTO"))
        return true;
    return Zapytaj(QStringLiteral("Czy na pewno chcesz opuścić program ?"),
                   QStringLiteral("Wyjście z programu"), this);
}

// utworzone_ makes this run once and skips it after a failed creation. The configuration and
// window state are saved before the tables close.
void TFrmMain::FormClose() {
    if (!utworzone_)
        return;
    zapiszKonfiguracje();
    if (przechowalnia_)
        przechowalnia_->Zapisz(*this);
    zamknijTabele();
    utworzone_ = false;
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    // A refused close keeps the window open and saves nothing.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event on every show, so pokazane_ limits FormShow to the first one.
    if (pokazane_)
        return;
    pokazane_ = true;
    FormShow();
}

void TFrmMain::keyPressEvent(QKeyEvent* event) {
    // "Wyjście" is the window's cancel button.
    if (event->key() == Qt::Key_Escape) {
        // Clicking the exit button closes the window, so Escape also goes through closeEvent's
        // question.
        BitBtn4->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmMain::czytajKonfiguracje() {
    const Konfiguracja k = CzytajKonfiguracje(PlikKonfiguracji(), srodowisko_.folderProgramu);
    ustawienia_ = k.ustawienia;
    kodWierzyciela_ = k.KodWierzyciela;
    kodDluznika_ = k.KodDluznika;
    // Without an existing CONFIG.INI the settings and codes are still taken, but the bank lists
    // and the transfer stay as the window was built.
    if (!k.plikIstnial)
        return;
    ustawListeBankow(ComboBox2, k.bankiWierzyciela);
    ustawListeBankow(ComboBox1, k.bankiDluznika);
    // Read while the window is still as built: what CONFIG.INI does not keep (amount, date,
    // split-payment fields) gets TTransfer's defaults, which are the window's own.
    UstawPrzelew(k.przelew);
}

// Builds the configuration from the window as it stands: the transfer through Przelew and both
// bank lists. A failed write is reported once.
void TFrmMain::zapiszKonfiguracje() {
    Konfiguracja k;
    k.plikIstnial = true;
    k.ustawienia = ustawienia_;
    k.KodWierzyciela = kodWierzyciela_;
    k.KodDluznika = kodDluznika_;
    k.przelew = Przelew();
    k.bankiWierzyciela = listaBankow(ComboBox2);
    k.bankiDluznika = listaBankow(ComboBox1);
    if (!ZapiszKonfiguracje(PlikKonfiguracji(), srodowisko_.folderProgramu, k))
        pytania_.Blad(QStringLiteral("Nie można zapisać ustawień w pliku ") + PlikKonfiguracji());
}

// A missing Waluty.txt gives a list with only PLN. Each line is trimmed and blank lines are
// skipped, and the edit text is kept, falling back to PLN when empty.
void TFrmMain::wczytajWaluty() {
    const auto waluty =
        CzytajLinie(ZnajdzPlik(srodowisko_.folderProgramu, QStringLiteral("Waluty.txt")));
    const QString biezaca =
        cbWaluty->currentText().isEmpty() ? QStringLiteral("PLN") : cbWaluty->currentText();
    cbWaluty->clear();
    for (const QString& w : waluty.value_or(QStringList{QStringLiteral("PLN")})) {
        if (!w.trimmed().isEmpty())
            cbWaluty->addItem(w.trimmed());
    }
    cbWaluty->setEditText(biezaca);
}

// Paired with UstawPrzelew, so a field added to TTransfer needs a line in both. TYP_WYDRUK comes
// from rodzaj_, not from the radio buttons.
TTransfer TFrmMain::Przelew() const {
    TTransfer p;
    p.NAZWAD1 = Edit1->text(), p.NAZWAD2 = Edit2->text(), p.ADRESD = Edit3->text();
    p.BANKD = ComboBox1->currentText(), p.KONTOD = Edit4->text();
    p.NAZWAW1 = Edit5->text(), p.NAZWAW2 = Edit6->text(), p.ADRESW = Edit7->text();
    p.BANKW = ComboBox2->currentText(), p.KONTOW = Edit8->text();
    p.KWOTA = RxCalcEdit1->Value();
    p.WALUTA = cbWaluty->currentText();
    p.DATAP = DateTimePicker1->date();
    p.TYTULEM1 = ComboBox3->currentText(), p.TYTULEM2 = ComboBox4->currentText();
    p.TYP_WYDRUK = rodzaj_;
    p.NAZWADSKR1 = edtNazwSkr1->text(), p.NAZWADSKR2 = edtNazwSkr2->text(), p.NIPD = edtNIP->text();
    p.TYP_IDENTD_ZUS = ceIdent->text(), p.IDENTYFIKD_ZUS = edtIdent->text();
    p.TYP_WPLATY = ceTypWpl->text(), p.NRDEKLARA = ceNrDekl->text();
    p.DEKLARACJA = edtRok->text(), p.NR_DECYZJI = ceNrDecyzji->text();
    p.TYP_IDENTD_PODAT = cbIdent_Podat->currentText(), p.IDENTYFIKD_PODAT = edtNIP_Podat->text();
    p.OKRES = ceOkres->text(), p.SYMB_FORM = ceSymbolFormularza->text();
    p.IDENT_ZOBO = ceIdentZobowiaz->text();
    p.DRA = cbDRA->currentText();
    p.SplitVAT = rxceSplitVAT->Value();
    p.SplitNIP = edtSplitNIP->text(), p.SplitNumerFaktury = edtSplitNumerFaktury->text();
    p.SplitTytulem = edtSplitTytulem->text();
    return p;
}

// The ZUS identifier type and the payment type are cut to their first character. An invalid date
// leaves the picker unchanged. UstawRodzaj runs last, so the panels match the restored kind.
void TFrmMain::UstawPrzelew(const TTransfer& p) {
    Edit1->setText(p.NAZWAD1), Edit2->setText(p.NAZWAD2), Edit3->setText(p.ADRESD);
    ComboBox1->setEditText(p.BANKD), Edit4->setText(p.KONTOD);
    Edit5->setText(p.NAZWAW1), Edit6->setText(p.NAZWAW2), Edit7->setText(p.ADRESW);
    ComboBox2->setEditText(p.BANKW), Edit8->setText(p.KONTOW);
    RxCalcEdit1->setValue(p.KWOTA);
    cbWaluty->setEditText(p.WALUTA);
    if (p.DATAP.isValid())
        DateTimePicker1->setDate(p.DATAP);
    ComboBox3->setEditText(p.TYTULEM1), ComboBox4->setEditText(p.TYTULEM2);
    edtNazwSkr1->setText(p.NAZWADSKR1), edtNazwSkr2->setText(p.NAZWADSKR2), edtNIP->setText(p.NIPD);
    ceIdent->setText(p.TYP_IDENTD_ZUS.left(1)), edtIdent->setText(p.IDENTYFIKD_ZUS);
    ceTypWpl->setText(p.TYP_WPLATY.left(1)), ceNrDekl->setText(p.NRDEKLARA);
    edtRok->setText(p.DEKLARACJA), ceNrDecyzji->setText(p.NR_DECYZJI);
    cbIdent_Podat->setEditText(p.TYP_IDENTD_PODAT), edtNIP_Podat->setText(p.IDENTYFIKD_PODAT);
    ceOkres->setText(p.OKRES), ceSymbolFormularza->setText(p.SYMB_FORM);
    ceIdentZobowiaz->setText(p.IDENT_ZOBO);
    cbDRA->setCurrentText(p.DRA);
    rxceSplitVAT->setValue(p.SplitVAT);
    edtSplitNIP->setText(p.SplitNIP), edtSplitNumerFaktury->setText(p.SplitNumerFaktury);
    edtSplitTytulem->setText(p.SplitTytulem);
    UstawRodzaj(p.TYP_WYDRUK);
}

// setChecked does not emit clicked, so the click handlers do not run; pokazPanele is called
// directly instead. An unknown string shows the general panels, but rodzaj_ keeps the string as
// given.
void TFrmMain::UstawRodzaj(const QString& rodzaj) {
    if (rodzaj == RodzajPrzelewu::ZUS)
        rbZUS->setChecked(true);
    else if (rodzaj == RodzajPrzelewu::Podatek)
        rbPodatku->setChecked(true);
    else
        rbOgolny->setChecked(true);
    rodzaj_ = rodzaj;
    pokazPanele();
}

// The general panel shows for the general and ZUS kinds and hides for tax; gbZUS is always hidden.
// The general kind places the panel from the settings and ZUS at the left edge, while tax leaves
// its position alone.
void TFrmMain::pokazPanele() {
    const bool ogolny = rbOgolny->isChecked();
    const bool zus = rbZUS->isChecked();
    gbOgolny->setVisible(!rbPodatku->isChecked());
    gbSplitPayment->setVisible(ogolny);
    gbZUSNowy->setVisible(zus);
    gbPodatek->setVisible(rbPodatku->isChecked());
    gbZUS->setVisible(false);
    if (ogolny)
        ZastosujUkladOgolny();
    else if (zus)
        gbOgolny->move(LewaKrawedzPaneli, gbOgolny->y());
}

void TFrmMain::ZastosujUkladOgolny() {
    // The setting is clamped to 0..800, so a value of 1200 places the panel at 800.
    gbOgolny->move(std::clamp(ustawienia_.TytulOgolnyLeft, 0, 800), gbOgolny->y());
}

void TFrmMain::rbOgolnyClick() {
    rodzaj_ = RodzajPrzelewu::Ogolny;
    pokazPanele();
}

void TFrmMain::rbZUSClick() {
    rodzaj_ = RodzajPrzelewu::ZUS;
    pokazPanele();
}

void TFrmMain::rbPodatkuClick() {
    rodzaj_ = RodzajPrzelewu::Podatek;
    pokazPanele();
}

// Enables or disables every child of the split-payment panel, and the amount label reads gross
// while split payment is on.
void TFrmMain::ZastosujSplitPayment() {
    const bool wlaczone = ustawienia_.SplitPayment;
    for (QWidget* w : gbSplitPayment->findChildren<QWidget*>())
        w->setEnabled(wlaczone);
    lblKwota->setText(wlaczone ? QStringLiteral("Kw.brutto") : QStringLiteral("Kwota"));
}

void TFrmMain::WczytajListyTytulow() {
    wczytajListe(ComboBox3, plikTytulow(srodowisko_, 1));
    wczytajListe(ComboBox4, plikTytulow(srodowisko_, 2));
}

void TFrmMain::ZapamietajTytuly() {
    // MaxHistoriaTytulem is passed as each file's limit. The lists are reloaded even when nothing
    // was remembered.
    if (ustawienia_.DodawajDoTytulem) {
        ZapamietajTytulWPliku(plikTytulow(srodowisko_, 1), ComboBox3->currentText(),
                              ustawienia_.MaxHistoriaTytulem);
        ZapamietajTytulWPliku(plikTytulow(srodowisko_, 2), ComboBox4->currentText(),
                              ustawienia_.MaxHistoriaTytulem);
    }
    WczytajListyTytulow();
}

void TFrmMain::DateTimePicker1Change() {
    edtRok->setText(PoprzedniMiesiac(DateTimePicker1->date()));
}

// Empty bank names are skipped, so a contractor with only BANK2 gets it as item 0.
void TFrmMain::wypelnijListeBankow(QComboBox* lista, const Kontrahent& k) {
    lista->clear();
    if (!k.BANK1.isEmpty())
        lista->addItem(k.BANK1, k.KONTO1);
    if (!k.BANK2.isEmpty())
        lista->addItem(k.BANK2, k.KONTO2);
}

// The edit text and the account always come from the first bank, even when BANK1 is empty.
void TFrmMain::wypelnijStrone(const PolaStrony& pola, const Kontrahent& k) {
    pola.nazwa1->setText(bezPoczatku(k.NAZWA1, ustawienia_.ZnakiIgnorowane));
    pola.nazwa2->setText(k.NAZWA2);
    pola.adres->setText(k.ADRES);
    wypelnijListeBankow(pola.bank, k);
    pola.bank->setEditText(k.BANK1);
    pola.konto->setText(k.KONTO1);
}

// The tax identifier prefers the NIP, so " 123 " gives "N - NIP" and "123". Otherwise the first
// character of the identifier type is mapped, or else both are cleared. The ZUS identifier changes
// only when the contractor has a type.
void TFrmMain::WypelnijDluznika(const Kontrahent& k) {
    kodDluznika_ = k.KOD;
    wypelnijStrone({Edit1, Edit2, Edit3, ComboBox1, Edit4}, k);
    edtNazwSkr1->setText(k.NAZWASKR1);
    edtNazwSkr2->setText(k.NAZWASKR2);
    edtNIP->setText(k.NIP);
    if (!k.TYP_IDENTY.isEmpty()) {
        ceIdent->setText(k.TYP_IDENTY.left(1));
        edtIdent->setText(k.IDENTYFIKA);
    }
    if (!k.NIP.trimmed().isEmpty()) {
        cbIdent_Podat->setEditText(QStringLiteral("N - NIP"));
        edtNIP_Podat->setText(k.NIP.trimmed());
    } else if (!k.TYP_IDENTY.trimmed().isEmpty()) {
        cbIdent_Podat->setEditText(typIdentyfikatoraPodatku(k.TYP_IDENTY.trimmed().at(0)));
        edtNIP_Podat->setText(k.IDENTYFIKA.trimmed());
    } else {
        cbIdent_Podat->setEditText(QString());
        edtNIP_Podat->clear();
    }
}

// Choosing a payee clears the split-payment fields, the amount and both title lines. The split NIP
// is taken from the payee only while split payment is on.
void TFrmMain::WypelnijWierzyciela(const Kontrahent& k) {
    rxceSplitVAT->setValue(Kwota());
    edtSplitNIP->clear();
    edtSplitNumerFaktury->clear();
    edtSplitTytulem->clear();
    kodWierzyciela_ = k.KOD;
    wypelnijStrone({Edit5, Edit6, Edit7, ComboBox2, Edit8}, k);
    if (ustawienia_.SplitPayment)
        edtSplitNIP->setText(k.NIP);
    RxCalcEdit1->setValue(Kwota());
    ComboBox3->setEditText(QString());
    ComboBox4->setEditText(QString());
}

void TFrmMain::ComboBox1Select(int indeks) {
    // activated passes the chosen index; only the first two items, filled from the bank lists,
    // carry an account.
    if (indeks == 0 || indeks == 1)
        Edit4->setText(ComboBox1->itemData(indeks).toString());
}

void TFrmMain::ComboBox2Select(int indeks) {
    if (indeks == 0 || indeks == 1)
        Edit8->setText(ComboBox2->itemData(indeks).toString());
}

// The code fields are cast to QLineEdit, which static_cast accepts because TComboEdit derives from
// it. The payment type, the declaration number, edtRok, the date and the titles are kept.
void TFrmMain::wyczyscDluznika() {
    for (QLineEdit* e :
         {Edit1, Edit2, Edit3, Edit4, edtNazwSkr1, edtNazwSkr2, edtNIP,
          static_cast<QLineEdit*>(ceIdent), edtIdent, static_cast<QLineEdit*>(ceNrDecyzji),
          edtNIP_Podat, static_cast<QLineEdit*>(ceOkres),
          static_cast<QLineEdit*>(ceSymbolFormularza), static_cast<QLineEdit*>(ceIdentZobowiaz)})
        e->clear();
    ComboBox1->clear();
    ComboBox1->setEditText(QString());
    cbIdent_Podat->setEditText(QString());
    RxCalcEdit1->setValue(Kwota());
}

void TFrmMain::wyczyscWierzyciela() {
    for (QLineEdit* e : {Edit5, Edit6, Edit7, Edit8})
        e->clear();
    ComboBox2->clear();
    ComboBox2->setEditText(QString());
}

void TFrmMain::Button3Click() {
    // The question names the payer's first name line.
    if (Zapytaj(QStringLiteral("Czy usunąć z przelewu dłużnika: ") + Edit1->text() +
                    QStringLiteral(" ?"),
                QStringLiteral("Usuwanie danych dłużnika"), this))
        wyczyscDluznika();
}

void TFrmMain::Button4Click() {
    if (Zapytaj(QStringLiteral("Czy usunąć z przelewu wierzyciela: ") + Edit5->text() +
                    QStringLiteral(" ?"),
                QStringLiteral("Usuwanie danych wierzyciela"), this))
        wyczyscWierzyciela();
}

void TFrmMain::polaczPrzyciski() {
    connect(rbOgolny, &QRadioButton::clicked, this, &TFrmMain::rbOgolnyClick);
    connect(rbZUS, &QRadioButton::clicked, this, &TFrmMain::rbZUSClick);
    connect(rbPodatku, &QRadioButton::clicked, this, &TFrmMain::rbPodatkuClick);
    connect(Button1, &QPushButton::clicked, this, &TFrmMain::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFrmMain::Button2Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmMain::BitBtn2Click);
    connect(Button3, &QPushButton::clicked, this, &TFrmMain::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFrmMain::Button4Click);
    connect(ComboBox1, &QComboBox::activated, this, &TFrmMain::ComboBox1Select);
    connect(ComboBox2, &QComboBox::activated, this, &TFrmMain::ComboBox2Select);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TFrmMain::DateTimePicker1Change);
    connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmMain::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrmMain::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFrmMain::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TFrmMain::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TFrmMain::SpeedButton5Click);
    connect(sbSplitPayment, &QToolButton::clicked, this, &TFrmMain::sbSplitPaymentClick);
    connect(bbtmGIF, &QPushButton::clicked, this, &TFrmMain::bbtmGIFClick);
    connect(bbtnDrukuj, &QPushButton::clicked, this, &TFrmMain::bbtnDrukujClick);
    connect(bbtnKoperta, &QPushButton::clicked, this, &TFrmMain::bbtnKopertaClick);
    connect(sbDodaj, &QToolButton::clicked, this, &TFrmMain::sbDodajClick);
    connect(sbPrior, &QToolButton::clicked, this, &TFrmMain::sbPriorClick);
    connect(sbNext, &QToolButton::clicked, this, &TFrmMain::sbNextClick);
    // Clears the reuse flag; polaczZmiany triggers this action on any edit.
    connect(actWylaczUzyjPonownie, &QAction::triggered, this, [this] { uzyjPonownie_ = false; });

    // Each code field's button offers a pick list from the named file in the program folder; the
    // third value is the length passed on, for example 7 for Okres.txt.
    const std::tuple<TComboEdit*, const char*, int> listy[] = {
        {ceOkres, "Okres.txt", 7},
        {ceSymbolFormularza, "Symbol.txt", 7},
        {ceIdentZobowiaz, "Identyf.txt", 21},
        {ceTypWpl, "typwpla.txt", 1},
        {ceIdent, "typdrug.txt", 1},
        {ceNrDekl, "NrDeklar.txt", 2},
        {ceNrDecyzji, "NrDecy.txt", 15},
    };
    for (const auto& [pole, plik, dlugosc] : listy) {
        // The lambda captures by value; plik points at a string literal, which stays valid for the
        // program's life.
        connect(pole, &TComboEdit::ButtonClick, this, [this, pole, plik, dlugosc] {
            WybierzZListy(pole, QString::fromLatin1(plik), dlugosc);
        });
    }

    connect(BitBtn3, &QPushButton::clicked, this, &TFrmMain::BitBtn3Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TFrmMain::BitBtn6Click);
    connect(bbtnUstawienia, &QPushButton::clicked, this, &TFrmMain::bbtnUstawieniaClick);
    connect(bbtnImportuj, &QPushButton::clicked, this, &TFrmMain::bbtnImportujClick);
    connect(BitBtn5, &QPushButton::clicked, this, &TFrmMain::BitBtn5Click);
}

// Any change to a line edit, a combo's text or the date turns reuse off. These are connected only
// after FormCreate's loading, so restored values leave the flag alone.
void TFrmMain::polaczZmiany() {
    auto wylacz = [this] { actWylaczUzyjPonownie->trigger(); };
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, this, wylacz);
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, &QComboBox::currentTextChanged, this, wylacz);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, wylacz);
}

void TFrmMain::WybierzZListy(TComboEdit* pole, const QString& plik, int dlugosc) {
    WybierzKodDoPola(*pole, srodowisko_.folderProgramu, plik, dlugosc, this);
}

} // namespace kw
