/*
 * Tests of the main window TFrmMain. Each test runs on its own temporary program folder, into
 * which CONFIG.INI and data files may be written before the window is built by InicjujSrodowisko
 * and FormCreate. Tests drive the widgets directly. ScriptedMessages and ScriptedModals answer the
 * message boxes and modal dialogs in place of a user, and each test names the boxes it expects.
 * Some tests close the window with FormClose and start a new one on the same folder, to check what
 * survives in CONFIG.INI and in the tables under Dane.
 */
#include "app/main/TFrmMain.h"

#include "contractors/KontrahentWTabeli.h"
#include "contractors/okna/TFrmKontrahenci.h"

#include "platform/Cp1250.h"
#include "platform/IniFile.h"
#include "platform/okna/TComboEdit.h"
#include "przelew/ListyTytulow.h"
#include "przelew/config/Konfiguracja.h"
#include "przelew/okna/TRxCalcEdit.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/Przelewy.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <memory>

namespace kw {
namespace {

// The folder belongs to the test, so every window a test starts sees the files left by the one
// before.
class FrmMainTest : public ::testing::Test {
protected:
    // Builds a window over the test folder with the given start parameters. A failed FormCreate is
    // recorded, but the window is returned anyway, so the test still runs to its end.
    std::unique_ptr<TFrmMain> start(const QStringList& parametry = {}) {
        auto okno = std::make_unique<TFrmMain>(InicjujSrodowisko(dir.path(), parametry));
        EXPECT_TRUE(okno->FormCreate());
        return okno;
    }
    // Converts text written in UTF-8 with plain newlines to CP1250 with CRLF line ends, so Polish
    // keys and values can be written readably in the tests.
    void writeConfig(const QByteArray& utf8Text) {
        QByteArray bytes = toCp1250(QString::fromUtf8(utf8Text));
        bytes.replace("\n", "\r\n");
        dir.write("CONFIG.INI", bytes);
    }

    test::TempProgramDir dir;
};

// Expected start state: the title comes from the environment, the date is today, the declaration
// month is PoprzedniMiesiac of today, the kind is general (WZO), the currency is PLN with EUR also
// listed, and the Dane folder has been created.
TEST_F(FrmMainTest, StartsWithCaptionTodayAndTheGeneralKind) {
    auto okno = start();
    EXPECT_EQ(okno->windowTitle(), okno->srodowisko().TytulOkna());
    EXPECT_EQ(okno->DateTimePicker1->date(), QDate::currentDate());
    EXPECT_EQ(okno->edtRok->text(), PoprzedniMiesiac(QDate::currentDate()));
    EXPECT_TRUE(okno->rbOgolny->isChecked());
    EXPECT_EQ(okno->Rodzaj(), QStringLiteral("WZO"));
    EXPECT_EQ(okno->cbWaluty->currentText(), QStringLiteral("PLN"));
    EXPECT_GE(okno->cbWaluty->findText(QStringLiteral("EUR")), 0);
    EXPECT_TRUE(QFileInfo(dir.file("Dane")).isDir());
}

// In automatic mode the message goes to standard error instead of a box.
TEST_F(FrmMainTest, ScreensWithFewerThan256ColoursEndTheProgramUnlessNC) {
    // goesOn is what SprawdzGlebieKolorow must return. box says whether the message box must
    // appear. A depth of 4 stops the program unless "nc" is given, 8 and 24 pass, and a stop under
    // AUTO shows no box.
    struct Case {
        const char* parametr;
        int depth;
        bool goesOn;
        bool box;
    } cases[] = {{"", 4, false, true},
                 {"", 8, true, false},
                 {"", 24, true, false},
                 {"nc", 4, true, false},
                 {"AUTO", 1, false, false}};
    for (const auto& c : cases) {
        const QStringList parametry =
            *c.parametr ? QStringList{QString::fromLatin1(c.parametr)} : QStringList{};
        // Only the environment is built here, without FormCreate, because only the colour check is
        // under test.
        TFrmMain okno(InicjujSrodowisko(dir.path(), parametry));
        // The scripted boxes live for one case only, so a box expected in one case cannot be taken
        // by another.
        test::ScriptedMessages boxes;
        if (c.box)
            boxes.expect(QStringLiteral("Program może działać jedynie w trybie 256 kolorów (lub "
                                        "więcej).\r\nProszę zmienić ustawienia karty graficznej "
                                        "i ponownie uruchomić program"),
                         QStringLiteral("Nieprawidłowe ustawienie dla karty graficznej"));
        EXPECT_EQ(okno.SprawdzGlebieKolorow(c.depth), c.goesOn) << c.parametr << " " << c.depth;
    }
}

// With no CONFIG.INI, both contractor codes are 0 and the launch counter stands at 1 after this
// first start.
TEST_F(FrmMainTest, WithoutConfigTheContractorCodesAreZero) {
    auto okno = start();
    EXPECT_EQ(okno->KodDluznika(), 0);
    EXPECT_EQ(okno->KodWierzyciela(), 0);
    EXPECT_EQ(okno->ustawienia().IloscUruchomien, 1);
}

// Clicking each kind sets Rodzaj and shows its panels. gbZUS is hidden for all three kinds, and
// ZUS shows gbZUSNowy instead. The general panel also moves: to x 8 under ZUS and to 327, the
// default TytulOgolnyLeft, under the general kind. -1 skips the position for the tax kind, where
// the panel is hidden.
TEST_F(FrmMainTest, EachKindShowsItsPanels) {
    auto okno = start();
    okno->show();
    struct Case {
        // A pointer to member, so the table can name which radio of the one window to click.
        QRadioButton* TFrmMain::*radio;
        const char* kind;
        bool ogolny, split, zusNowy, podatek;
        int ogolnyLeft;
    } cases[] = {
        {&TFrmMain::rbZUS, "WZZ", true, false, true, false, 8},
        {&TFrmMain::rbPodatku, "WZP", false, false, false, true, -1},
        {&TFrmMain::rbOgolny, "WZO", true, true, false, false, 327},
    };
    for (const auto& c : cases) {
        (okno.get()->*c.radio)->click();
        EXPECT_EQ(okno->Rodzaj(), QString::fromLatin1(c.kind));
        EXPECT_EQ(okno->gbOgolny->isVisible(), c.ogolny) << c.kind;
        EXPECT_EQ(okno->gbSplitPayment->isVisible(), c.split) << c.kind;
        EXPECT_EQ(okno->gbZUSNowy->isVisible(), c.zusNowy) << c.kind;
        EXPECT_EQ(okno->gbPodatek->isVisible(), c.podatek) << c.kind;
        EXPECT_FALSE(okno->gbZUS->isVisible()) << c.kind;
        if (c.ogolnyLeft >= 0) {
            EXPECT_EQ(okno->gbOgolny->x(), c.ogolnyLeft) << c.kind;
        }
    }
}

// Each edit is given 5 more characters than its limit and must keep exactly the limit. For
// example, Edit1 receives 45 sevens and keeps 40. Combo boxes are checked through the maxLength of
// their line edit.
TEST_F(FrmMainTest, FieldsAreLimitedAsTheFormAllows) {
    auto okno = start();
    const std::pair<const char*, int> limits[] = {
        {"Edit1", 40},
        {"Edit2", 40},
        {"Edit3", 50},
        {"Edit4", 60},
        {"Edit5", 40},
        {"Edit6", 40},
        {"Edit7", 50},
        {"Edit8", 60},
        {"edtNazwSkr1", 27},
        {"edtNazwSkr2", 27},
        {"edtNIP", 13},
        {"ceIdent", 1},
        {"edtIdent", 14},
        {"ceTypWpl", 1},
        {"edtRok", 6},
        {"ceNrDecyzji", 15},
        {"edtNIP_Podat", 14},
        {"ceOkres", 7},
        {"ceSymbolFormularza", 7},
        {"ceIdentZobowiaz", 21},
        {"edtSplitNIP", 50},
        {"edtSplitNumerFaktury", 50},
        {"edtSplitTytulem", 60},
    };
    for (const auto& [name, limit] : limits) {
        auto* e = okno->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(e, nullptr) << name;
        e->setText(QString(limit + 5, QLatin1Char('7')));
        EXPECT_EQ(e->text().size(), limit) << name;
    }
    const std::pair<const char*, int> lists[] = {
        {"ComboBox1", 60}, {"ComboBox2", 60},     {"ComboBox3", 70},
        {"ComboBox4", 70}, {"cbIdent_Podat", 18},
    };
    for (const auto& [name, limit] : lists) {
        auto* c = okno->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->lineEdit()->maxLength(), limit) << name;
    }
    // The Qt input mask "99;_" takes two digits and shows blanks as underscores.
    EXPECT_EQ(okno->ceNrDekl->inputMask(), QStringLiteral("99;_"));
}

// The amount is typed one key at a time. The whole part takes at most 12 characters, the minus
// sign included, and the fraction takes 2; further keys are refused. Traces: "1234567890123,45"
// refuses the 13th digit and gives "123456789012,45"; "-123456789012,5" keeps 11 digits after the
// minus; "12.345" accepts the dot and refuses the third decimal. Spaces used for grouping stay in
// the field.
TEST_F(FrmMainTest, TheAmountTakesOnlyWhatTheHistoryHolds) {
    auto okno = start();
    TRxCalcEdit* kwota = okno->RxCalcEdit1;
    struct Przypadek {
        const char *wpisane, *pole, *wHistorii;
    } przypadki[] = {
        {"999 999 999 999,99", "999 999 999 999,99", "999999999999.99"},
        {"1234567890123,45", "123456789012,45", "123456789012.45"},
        {"12345678901234567", "123456789012", "123456789012.00"},
        {"-123456789012,5", "-12345678901,5", "-12345678901.50"},
        {"12.345", "12.34", "12.34"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        kwota->clear();
        for (const QChar znak : QString::fromUtf8(p.wpisane))
            kwota->insert(znak);
        EXPECT_EQ(kwota->text(), QString::fromUtf8(p.pole));
        // Each amount is saved with kind P4 and read back from the last history row, which holds a
        // dot and two decimals, e.g. "123456789012.00".
        okno->ZapiszDoHistorii(QStringLiteral("P4"));
        EXPECT_EQ(
            test::Wiersze(okno->srodowisko().folderDanych, PlikTabeli::Historia).back().at("KWOTA"),
            QString::fromUtf8(p.wHistorii));
    }
    // Pasted whole, too long an amount is refused and the amount stays.
    kwota->setValue(Kwota::zGroszy(500));
    // Selecting everything first makes insert replace the whole text, as a paste would; a paste
    // that is too long is refused as a whole.
    kwota->selectAll();
    kwota->insert(QStringLiteral("12345678901234567"));
    EXPECT_EQ(kwota->Value(), Kwota::zGroszy(500));
}

// The conversion to capitals happens on textEdited, which the test emits with the current text, as
// typing would.
TEST_F(FrmMainTest, CodedFieldsTakeCapitalLetters) {
    auto okno = start();
    okno->ceIdent->setFocus();
    okno->ceTypWpl->insert(QStringLiteral("s"));
    emit okno->ceTypWpl->textEdited(okno->ceTypWpl->text());
    EXPECT_EQ(okno->ceTypWpl->text(), QStringLiteral("S"));
}

// Button3 asks with the payer's name, quotes kept as typed, and offers Nie as the default. Nie
// leaves everything. Tak empties the payer's name, account, NIP, period and amount, but not the
// payee in Edit5.
TEST_F(FrmMainTest, ClearingThePayerAsksWithItsName) {
    auto okno = start();
    okno->Edit1->setText(QStringLiteral("Firma \"Alfa\""));
    okno->Edit4->setText(QStringLiteral("123"));
    okno->edtNIP->setText(QStringLiteral("5260250274"));
    okno->ceOkres->setText(QStringLiteral("24M03"));
    okno->RxCalcEdit1->setValue(Kwota::zGroszy(1000));
    okno->Edit5->setText(QStringLiteral("Beta"));
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Czy usunąć z przelewu dłużnika: Firma \"Alfa\" ?"),
                     QStringLiteral("Usuwanie danych dłużnika"), Odpowiedz::Nie);
        okno->Button3->click();
    }
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("Firma \"Alfa\""));
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Czy usunąć z przelewu dłużnika: Firma \"Alfa\" ?"),
                     QStringLiteral("Usuwanie danych dłużnika"), Odpowiedz::Tak);
        okno->Button3->click();
        EXPECT_EQ(boxes.shown().front().domyslna, Odpowiedz::Nie);
    }
    EXPECT_TRUE(okno->Edit1->text().isEmpty());
    EXPECT_TRUE(okno->Edit4->text().isEmpty());
    EXPECT_TRUE(okno->edtNIP->text().isEmpty());
    EXPECT_TRUE(okno->ceOkres->text().isEmpty());
    EXPECT_TRUE(okno->RxCalcEdit1->Value().zero());
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("Beta"));
}

// Button4 empties only the payee's name and account; the amount of 5.00 is kept.
TEST_F(FrmMainTest, ClearingThePayeeEmptiesOnlyThePayee) {
    auto okno = start();
    okno->Edit5->setText(QStringLiteral("Beta"));
    okno->Edit8->setText(QStringLiteral("1234"));
    okno->RxCalcEdit1->setValue(Kwota::zGroszy(500));
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("Czy usunąć z przelewu wierzyciela: Beta ?"),
                 QStringLiteral("Usuwanie danych wierzyciela"), Odpowiedz::Tak);
    okno->Button4->click();
    EXPECT_TRUE(okno->Edit5->text().isEmpty());
    EXPECT_TRUE(okno->Edit8->text().isEmpty());
    EXPECT_EQ(okno->RxCalcEdit1->Value(), Kwota::zGroszy(500));
}

// ZnakiIgnorowane=3 drops the first three characters of the name: "01 Alfa" becomes "Alfa", and
// "AB", shorter than three, becomes empty. Only BANK2 is set, so the bank list has one item, and
// choosing it puts KONTO2 into Edit4. The identifier is trimmed. Type P shows "P - PESEL"; once a
// NIP is given, the type switches to "N - NIP" and the trimmed NIP, dashes kept, replaces the
// PESEL.
TEST_F(FrmMainTest, ContractorFillSkipsIgnoredCharactersAndBuildsTheBankList) {
    auto okno = start();
    okno->ustawienia().ZnakiIgnorowane = 3;
    Kontrahent k;
    k.KOD = 7;
    k.NAZWA1 = QStringLiteral("01 Alfa");
    k.BANK2 = QStringLiteral("Bank Drugi");
    k.KONTO2 = QStringLiteral("222");
    k.TYP_IDENTY = QStringLiteral("P");
    k.IDENTYFIKA = QStringLiteral(" 44051401359 ");
    okno->WypelnijDluznika(k);
    EXPECT_EQ(okno->KodDluznika(), 7);
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("Alfa"));
    ASSERT_EQ(okno->ComboBox1->count(), 1);
    EXPECT_EQ(okno->ComboBox1->itemText(0), QStringLiteral("Bank Drugi"));
    EXPECT_EQ(okno->cbIdent_Podat->currentText(), QStringLiteral("P - PESEL"));
    EXPECT_EQ(okno->edtNIP_Podat->text(), QStringLiteral("44051401359"));
    EXPECT_EQ(okno->ceIdent->text(), QStringLiteral("P"));

    okno->ComboBox1->setCurrentIndex(0);
    emit okno->ComboBox1->activated(0);
    EXPECT_EQ(okno->Edit4->text(), QStringLiteral("222"));

    k.NAZWA1 = QStringLiteral("AB");
    k.NIP = QStringLiteral(" 526-025-02-74 ");
    okno->WypelnijDluznika(k);
    EXPECT_TRUE(okno->Edit1->text().isEmpty());
    EXPECT_EQ(okno->cbIdent_Podat->currentText(), QStringLiteral("N - NIP"));
    EXPECT_EQ(okno->edtNIP_Podat->text(), QStringLiteral("526-025-02-74"));
}

// Filling the payee starts a new transfer. Amount, title and invoice number are cleared, the
// account comes from KONTO1, and with SplitPayment on, the split NIP takes the payee's NIP.
TEST_F(FrmMainTest, PayeeFillResetsAmountTitlesAndSplitFields) {
    auto okno = start();
    okno->ustawienia().SplitPayment = true;
    okno->RxCalcEdit1->setValue(Kwota::zGroszy(100));
    okno->ComboBox3->setEditText(QStringLiteral("stary tytuł"));
    okno->edtSplitNumerFaktury->setText(QStringLiteral("FV/1"));
    Kontrahent k;
    k.KOD = 9;
    k.NAZWA1 = QStringLiteral("Gamma");
    k.BANK1 = QStringLiteral("Bank");
    k.KONTO1 = QStringLiteral("111");
    k.NIP = QStringLiteral("1234563218");
    okno->WypelnijWierzyciela(k);
    EXPECT_EQ(okno->KodWierzyciela(), 9);
    EXPECT_EQ(okno->Edit8->text(), QStringLiteral("111"));
    EXPECT_TRUE(okno->RxCalcEdit1->Value().zero());
    EXPECT_TRUE(okno->ComboBox3->currentText().isEmpty());
    EXPECT_TRUE(okno->edtSplitNumerFaktury->text().isEmpty());
    EXPECT_EQ(okno->edtSplitNIP->text(), QStringLiteral("1234563218"));
}

// Changing the setting alone leaves the window as it was. ZastosujSplitPayment renames the amount
// to "Kw.brutto" and enables the split fields.
TEST_F(FrmMainTest, SplitPaymentSettingEnablesFieldsAndRenamesTheAmount) {
    auto okno = start();
    EXPECT_EQ(okno->lblKwota->text(), QStringLiteral("Kwota"));
    EXPECT_FALSE(okno->edtSplitNIP->isEnabled());
    okno->ustawienia().SplitPayment = true;
    okno->ZastosujSplitPayment();
    EXPECT_EQ(okno->lblKwota->text(), QStringLiteral("Kw.brutto"));
    EXPECT_TRUE(okno->edtSplitNIP->isEnabled());
}

// OK in the settings re-applies the split payment at once and moves the general panel only
// while the general kind is on screen; Cancel changes nothing.
TEST_F(FrmMainTest, SettingsApplyToTheWindowOnOkOnly) {
    auto okno = start();
    okno->show();
    struct Case {
        QRadioButton* TFrmMain::*radio;
        int odpowiedz;
        bool split;
        int ogolnyLeft;
    } cases[] = {
        {&TFrmMain::rbOgolny, QDialog::Rejected, false, 327},
        {&TFrmMain::rbZUS, QDialog::Accepted, true, 8},
        {&TFrmMain::rbOgolny, QDialog::Accepted, true, 120},
    };
    // The cases run in order on one window, so each starts from what the previous one left. The
    // first OK comes with ZUS on screen, so the panel stays at 8 while split turns on. Only the
    // second OK, with the general kind on screen, moves it to the 120 set in the dialog.
    for (const Case& c : cases) {
        (okno.get()->*c.radio)->click();
        // A fresh script for each case, so the count checks that each click opens the settings
        // exactly once.
        test::ScriptedModals modals;
        modals.on(QStringLiteral("kw::TfrmUstawienia"), [&](QDialog& d) {
            d.findChild<QCheckBox*>(QStringLiteral("cbSplitPayment"))->setChecked(true);
            d.findChild<QSpinBox*>(QStringLiteral("rxseTytulOgolnyLeft"))->setValue(120);
            return c.odpowiedz;
        });
        okno->bbtnUstawienia->click();
        EXPECT_EQ(modals.count(QStringLiteral("kw::TfrmUstawienia")), 1);
        EXPECT_EQ(okno->lblKwota->text(),
                  c.split ? QStringLiteral("Kw.brutto") : QStringLiteral("Kwota"));
        EXPECT_EQ(okno->edtSplitNIP->isEnabled(), c.split);
        EXPECT_EQ(okno->gbOgolny->x(), c.ogolnyLeft);
    }
}

// 15 January 2025 gives December 2024, written as month and year: "122024".
TEST_F(FrmMainTest, DateChangeSetsTheDeclarationMonth) {
    auto okno = start();
    okno->DateTimePicker1->setDate(QDate(2025, 1, 15));
    EXPECT_EQ(okno->edtRok->text(), QStringLiteral("122024"));
}

// The flag is set again before each edit, so each widget is shown to clear it on its own; the
// title combo and the date are checked the same way.
TEST_F(FrmMainTest, AnyEditClearsTheUseAgainFlag) {
    auto okno = start();
    for (QWidget* edit : std::initializer_list<QWidget*>{okno->Edit1, okno->Edit8, okno->ceOkres,
                                                         okno->edtSplitTytulem}) {
        okno->UstawUzyjPonownie(true);
        static_cast<QLineEdit*>(edit)->setText(QStringLiteral("x"));
        EXPECT_FALSE(okno->UzyjPonownie()) << edit->objectName().toStdString();
    }
    okno->UstawUzyjPonownie(true);
    okno->ComboBox3->setEditText(QStringLiteral("tytuł"));
    EXPECT_FALSE(okno->UzyjPonownie());
    okno->UstawUzyjPonownie(true);
    okno->DateTimePicker1->setDate(QDate(2020, 2, 2));
    EXPECT_FALSE(okno->UzyjPonownie());
}

// The list is loaded sorted, so "Abonament" comes first. ZapamietajTytuly puts the new title in
// front of the old lines in their file order, not in sorted order. The second title goes to
// tytulem2.txt in CP1250, where "ń" is a single byte. The combo then holds three items with the
// new title current.
TEST_F(FrmMainTest, TitleListsAreLoadedAndRemembered) {
    dir.write("Dane/tytulem1.txt", "Czynsz\r\nAbonament\r\n");
    auto okno = start();
    ASSERT_EQ(okno->ComboBox3->count(), 2);
    EXPECT_EQ(okno->ComboBox3->itemText(0), QStringLiteral("Abonament")); // sorted
    okno->ComboBox3->setEditText(QStringLiteral("Faktura 1"));
    okno->ComboBox4->setEditText(QStringLiteral("za grudzień"));
    okno->ZapamietajTytuly();
    EXPECT_EQ(dir.read("Dane/tytulem1.txt"), QByteArray("Faktura 1\r\nCzynsz\r\nAbonament\r\n"));
    EXPECT_EQ(dir.read("Dane/tytulem2.txt"), QByteArray("za grudzie\xf1\r\n"));
    EXPECT_EQ(okno->ComboBox3->count(), 3);
    EXPECT_EQ(okno->ComboBox3->currentText(), QStringLiteral("Faktura 1"));
}

// A normal start asks before closing, and Nie keeps the window. A start with lower-case "auto"
// closes without any box, because none is scripted for it.
TEST_F(FrmMainTest, ClosingAsksUnlessAutomatic) {
    auto okno = start();
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("Czy na pewno chcesz opuścić program ?"),
                     QStringLiteral("Wyjście z programu"), Odpowiedz::Nie);
        EXPECT_FALSE(okno->FormCloseQuery());
    }
    auto automatyczne = start({QStringLiteral("auto")});
    EXPECT_TRUE(automatyczne->FormCloseQuery());
}

// Escape from a plain edit, from the title combo's line edit or from the amount field raises the
// same question as leaving the program. Nie keeps the window visible, Tak hides it, and
// allAnswered checks that every expected box was shown.
TEST_F(FrmMainTest, EscLeavesAsWyjscieDoes) {
    auto okno = start();
    okno->show();
    test::ScriptedMessages boxes;
    const auto esc = [&boxes](QWidget* fokus, Odpowiedz odpowiedz) {
        boxes.expect(QStringLiteral("Czy na pewno chcesz opuścić program ?"),
                     QStringLiteral("Wyjście z programu"), odpowiedz);
        QKeyEvent klawisz(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(fokus, &klawisz);
    };
    for (QWidget* fokus : std::initializer_list<QWidget*>{okno->Edit1, okno->ComboBox3->lineEdit(),
                                                          okno->RxCalcEdit1}) {
        esc(fokus, Odpowiedz::Nie);
        EXPECT_TRUE(okno->isVisible()) << fokus->objectName().toStdString();
    }
    esc(okno->Edit1, Odpowiedz::Tak);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(boxes.allAnswered());
}

// The exact question text, shared by the two tests that expect it.
const QString PytanieOPorzadkowanie = QStringLiteral(
    "Porządkowanie (indeksowanie) danych. \r\nPowinno być wykonywane systematycznie (np. raz w "
    "tygodniu).\r\nJeżeli program działa w sieci, to wszyscy inni użytkownicy\r\nprogramu "
    "KWITARKA powinni zakończyć pracę.\r\n\r\nCzy rozpocząć porządkowanie ?");

// The counter is read as 30 and the start adds 1, giving 31. FormShow finds it above 24, offers
// the reorganisation, and resets the counter to 0 even when the offer is declined.
TEST_F(FrmMainTest, LaunchCounterAboveTwentyFourOffersTheReorganisationAndIsReset) {
    writeConfig("[Parametry]\nIloscUruchomien=30\n");
    auto okno = start();
    EXPECT_EQ(okno->ustawienia().IloscUruchomien, 31);
    {
        test::ScriptedMessages boxes;
        boxes.expect(PytanieOPorzadkowanie, QStringLiteral("Porządkowanie danych"), Odpowiedz::Nie);
        okno->FormShow();
    }
    EXPECT_EQ(okno->ustawienia().IloscUruchomien, 0);
}

// No boxes are scripted here. FormShow under AUTO still counts to 31, but offers nothing and
// leaves the counter as it is.
TEST_F(FrmMainTest, AutomaticStartCountsButOffersNothing) {
    writeConfig("[Parametry]\nIloscUruchomien=30\n");
    auto okno = start({QStringLiteral("AUTO")});
    okno->FormShow();
    EXPECT_EQ(okno->ustawienia().IloscUruchomien, 31);
}

// BitBtn3 runs the reorganisation through its three boxes. The counter stays at 6 (5 plus this
// start), and both tables are open again afterwards.
TEST_F(FrmMainTest, ReorganisationButtonLeavesTheCounterAlone) {
    writeConfig("[Parametry]\nIloscUruchomien=5\n");
    auto okno = start();
    test::ScriptedMessages boxes;
    boxes.expect(PytanieOPorzadkowanie, QStringLiteral("Porządkowanie danych"), Odpowiedz::Tak)
        .expect(QStringLiteral("Czy na pewno wszyscy użytkownicy opuścili program ?"),
                QStringLiteral("Porządkowanie danych"), Odpowiedz::Tak)
        .expect(QStringLiteral("Porządkowanie danych zakończone."),
                QStringLiteral("Porządkowanie danych"));
    okno->BitBtn3->click();
    EXPECT_EQ(okno->ustawienia().IloscUruchomien, 6);
    EXPECT_TRUE(okno->apKontrahe.Active());
    EXPECT_TRUE(okno->apHistOper.Active());
}

// At start, the contractor table is open on index KOD and the history on index DATA, and all five
// tables exist under Dane.
TEST_F(FrmMainTest, OpensTheContractorAndHistoryTablesAtStart) {
    auto okno = start();
    EXPECT_TRUE(okno->apKontrahe.Active());
    EXPECT_EQ(okno->apKontrahe.IndexName(), "KOD");
    EXPECT_TRUE(okno->apHistOper.Active());
    EXPECT_EQ(okno->apHistOper.IndexName(), "DATA");
    for (const char* name :
         {"kontrah.dbf", "histoper.dbf", "zbiorowk.dbf", "tytulem.dbf", "klasbud.dbf"})
        EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("Dane/") + QLatin1String(name))))
            << name;
}

// The register opens for the payer, the payee or browsing; a chosen contractor fills its side.
TEST_F(FrmMainTest, ListButtonsFillASideFromTheChosenContractor) {
    auto okno = start();
    Kontrahent k;
    k.NAZWA1 = QStringLiteral("Łukasz Źdźbło");
    k.BANK1 = QStringLiteral("Bank Pierwszy");
    k.KONTO1 = QStringLiteral("111");
    k.BANK2 = QStringLiteral("Bank Drugi");
    k.KONTO2 = QStringLiteral("222");
    k.DLUZNIK = k.WIERZYCIEL = true;
    int kod = 0;
    {
        // The contractor is added straight into kontrah.dbf. t goes out of scope before any button
        // is clicked.
        dbf::Table t;
        OtworzTabele(t, okno->srodowisko().folderKontrahentow, QStringLiteral("kontrah.dbf"));
        kod = DodajKontrahenta(t, k);
    }
    okno->Edit5->setText(QStringLiteral("bez zmian"));
    test::ScriptedModals modals;
    struct Otwarcie {
        QString radio;
        bool wybor;
    };
    std::vector<Otwarcie> otwarcia;
    auto zapamietaj = [&](TFrmKontrahenci& r) {
        for (QRadioButton* rb : {r.rbDluznikow, r.rbWierzycieli, r.rbWszystkich})
            if (rb->isChecked())
                otwarcia.push_back({rb->objectName(), r.bbtnWybierz->isVisibleTo(&r)});
    };
    // The expectations below show which handler answers which opening. The first handler answers
    // the first opening: it seeks the added contractor by its code on the KOD index and accepts,
    // choosing that contractor. The second handler rejects the two later openings.
    modals
        .on(QStringLiteral("kw::TFrmKontrahenci"),
            [&](QDialog& d) {
                auto& r = static_cast<TFrmKontrahenci&>(d);
                zapamietaj(r);
                r.apKontrahe.IndexName("KOD");
                r.apKontrahe.Seek(std::to_string(kod));
                return static_cast<int>(QDialog::Accepted);
            })
        .on(QStringLiteral("kw::TFrmKontrahenci"), [&](QDialog& d) {
            zapamietaj(static_cast<TFrmKontrahenci&>(d));
            return static_cast<int>(QDialog::Rejected);
        });
    // Button1 opens the register for payers, Button2 for payees, and BitBtn2 for browsing all
    // contractors. Only the first two show the choose button.
    okno->Button1->click();
    okno->Button2->click();
    okno->BitBtn2->click();
    EXPECT_EQ(okno->KodDluznika(), kod);
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("Łukasz Źdźbło"));
    EXPECT_EQ(okno->Edit4->text(), QStringLiteral("111"));
    ASSERT_EQ(okno->ComboBox1->count(), 2);
    EXPECT_EQ(okno->ComboBox1->itemText(1), QStringLiteral("Bank Drugi"));
    // The second bank item carries KONTO2, so choosing it switches the account to "222".
    emit okno->ComboBox1->activated(1);
    EXPECT_EQ(okno->Edit4->text(), QStringLiteral("222"));
    EXPECT_EQ(okno->KodWierzyciela(), 0);
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("bez zmian"));
    ASSERT_EQ(otwarcia.size(), 3u);
    EXPECT_EQ(otwarcia[0].radio, QStringLiteral("rbDluznikow"));
    EXPECT_EQ(otwarcia[1].radio, QStringLiteral("rbWierzycieli"));
    EXPECT_EQ(otwarcia[2].radio, QStringLiteral("rbWszystkich"));
    EXPECT_TRUE(otwarcia[0].wybor && otwarcia[1].wybor);
    EXPECT_FALSE(otwarcia[2].wybor);
}

// Sorting by name, picked while browsing and then cancelled, is still stored in SortujWgNazw by
// FormClose. The next start opens the register sorted by name.
TEST_F(FrmMainTest, RegisterSortedByNameStaysSoAfterARestart) {
    {
        auto okno = start();
        test::ScriptedModals modals;
        modals.on(QStringLiteral("kw::TFrmKontrahenci"), [](QDialog& d) {
            static_cast<TFrmKontrahenci&>(d).rbNazwa->click();
            return static_cast<int>(QDialog::Rejected);
        });
        okno->BitBtn2->click();
        okno->FormClose();
    }
    auto okno = start();
    EXPECT_TRUE(okno->ustawienia().SortujWgNazw);
    test::ScriptedModals modals;
    bool wgNazw = false;
    modals.on(QStringLiteral("kw::TFrmKontrahenci"), [&](QDialog& d) {
        wgNazw = static_cast<TFrmKontrahenci&>(d).rbNazwa->isChecked();
        return static_cast<int>(QDialog::Rejected);
    });
    okno->BitBtn2->click();
    EXPECT_TRUE(wgNazw);
}

// Restores the transfer from the sections Parametry, Wierzyciel, Dluznik, ZUS and Podatek.
// TypWplaty "ABC" keeps only "A", because the field takes 1 character. Two debtor banks give two
// list items, with the account as item data. TytulOgolnyLeft=100 moves the general panel to x 100.
TEST_F(FrmMainTest, RestoresTheTransferSavedByTheWindowsProgram) {
    writeConfig(
        "[Parametry]\nWzorWydruku=\\Formularze\\Przelew.wzo\nDrukKreski=1\nTytulOgolnyLeft="
        "100\n"
        "[Wierzyciel]\nKodWierzyciela=12\nNazwa1=Spółdzielnia Mieszkaniowa\nNazwa2=„Zorza”\n"
        "Adres=ul. Długa 5, 00-001 Warszawa\nBank=PKO BP\nKonto=12 1020 1026 0000 0402 0000 "
        "1111\n"
        "Bank1=PKO BP\nKonto1=121020102600000402000011 11\n"
        "[Dluznik]\nKodDluznika=3\nNazwa1=Jan "
        "Kowalski\nBank1=mBank\nKonto1=111\nBank2=ING\nKonto2=222\n"
        "Tytułem1=Czynsz za grudzień\nTytułem2=lokal 7\n"
        "[ZUS]\nTypWplaty=ABC\nNIP=5260250274\nDeklaracja=112024\n"
        "[Podatek]\nTypIdentyfik=N - "
        "NIP\nIdentyfikator=5260250274\nOkres=24M11\nSymbolForm=VAT7\n");
    auto okno = start();
    EXPECT_EQ(okno->KodWierzyciela(), 12);
    EXPECT_EQ(okno->KodDluznika(), 3);
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("Spółdzielnia Mieszkaniowa"));
    EXPECT_EQ(okno->Edit6->text(), QStringLiteral("„Zorza”"));
    EXPECT_EQ(okno->ComboBox3->currentText(), QStringLiteral("Czynsz za grudzień"));
    EXPECT_EQ(okno->ComboBox4->currentText(), QStringLiteral("lokal 7"));
    EXPECT_EQ(okno->ceTypWpl->text(), QStringLiteral("A"));
    EXPECT_EQ(okno->ComboBox1->count(), 2);
    EXPECT_EQ(okno->ComboBox1->itemData(1).toString(), QStringLiteral("222"));
    EXPECT_EQ(okno->ceSymbolFormularza->text(), QStringLiteral("VAT7"));
    EXPECT_EQ(okno->gbOgolny->x(), 100);
    EXPECT_TRUE(okno->ustawienia().DrukKreski);
}

// A non-numeric FaktorLinii, a line without "=" and about 5 MiB of junk must not stop the start.
// The values fall back to their defaults, 10 and 327.
TEST_F(FrmMainTest, DamagedConfigStartsWithDefaults) {
    QByteArray junk(5 * 1024 * 1024, 'x');
    junk.prepend("[Parametry]\r\nFaktorLinii=abc\r\nbez znaku rownosci\r\n\0\xff\xfe[");
    dir.write("CONFIG.INI", junk);
    auto okno = start();
    EXPECT_EQ(okno->ustawienia().FaktorLinii, 10);
    EXPECT_EQ(okno->ustawienia().TytulOgolnyLeft, 327);
}

// The file written by the first restart must be written back unchanged by the second, key by key,
// including the unknown section and the Polish key name. The only exception is IloscUruchomien,
// which rises by one each start: 1, then 2.
TEST_F(FrmMainTest, EveryKeySurvivesARestart) {
    writeConfig("[Parametry]\nDrukKreski=1\nMaxHistoriaTytulem=12\nFaktorLinii=7\nDrukarka=I\n"
                "PolskieZnaki=L\nSplitPayment=1\nTytulOgolnyLeft=200\nCzyDrukowacGwiadki=0\n"
                "[Koperta]\nAdrLewyMarg=80\nNadawca1=Biuro Łódź\n"
                "[Wierzyciel]\nKodWierzyciela=12\nNazwa1=Alfa\nBank1=PKO\nKonto1=1\n"
                "[Dluznik]\nKodDluznika=3\nNazwa1=Beta\nTytułem1=Tytuł\n"
                "[ZUS]\nSkrot1=ALFA\nTypIdentyfik=P\nIdentyfikator=44051401359\nNrDeklarac=01\n"
                "NrDecyzji=D/1\n"
                "[Podatek]\nTypIdentyfik=P - PESEL\nIdentyfikacja=FV 1/2024\n"
                "[Nieznana]\nklucz=wartość\n");
    start()->FormClose();
    const IniFile first = IniFile::Wczytaj(dir.file("CONFIG.INI"));
    start()->FormClose();
    const IniFile second = IniFile::Wczytaj(dir.file("CONFIG.INI"));

    EXPECT_EQ(first.Czytaj("Parametry", "DrukKreski"), QStringLiteral("1"));
    EXPECT_EQ(first.Czytaj("Nieznana", "klucz"), QStringLiteral("wartość"));
    EXPECT_EQ(first.Czytaj("Dluznik", QStringLiteral("Tytułem1")), QStringLiteral("Tytuł"));
    for (const char* name :
         {"Parametry", "Koperta", "Wierzyciel", "Dluznik", "ZUS", "Podatek", "Nieznana"}) {
        const QString section = QString::fromLatin1(name);
        ASSERT_FALSE(first.Klucze(section).isEmpty()) << section.toStdString();
        EXPECT_EQ(first.Klucze(section), second.Klucze(section)) << section.toStdString();
        for (const QString& key : first.Klucze(section)) {
            if (key == QLatin1String("IloscUruchomien"))
                continue;
            EXPECT_EQ(first.Czytaj(section, key), second.Czytaj(section, key))
                << section.toStdString() << "/" << key.toStdString();
        }
    }
    EXPECT_EQ(second.CzytajLiczbe("Parametry", "IloscUruchomien", 0), 2);
    EXPECT_EQ(second.Czytaj("ZUS", "Identyfikator"), QStringLiteral("44051401359"));
    EXPECT_EQ(second.Czytaj("Podatek", "Identyfikacja"), QStringLiteral("FV 1/2024"));
}

// FormClose writes the geometry under [Main], and the next start restores the 900 by 650 size; the
// position itself is not compared.
TEST_F(FrmMainTest, WindowPositionIsKeptInSectionMain) {
    {
        auto okno = start();
        okno->setGeometry(40, 50, 900, 650);
        okno->FormClose();
    }
    EXPECT_FALSE(IniFile::Wczytaj(dir.file("CONFIG.INI")).Klucze("Main").isEmpty());
    auto okno = start();
    EXPECT_EQ(okno->size(), QSize(900, 650));
}

// With no SciezkaDoPaczki, the import button is shown but disabled, while the history button,
// BitBtn5, stays enabled.
TEST_F(FrmMainTest, ImportIsDisabledButVisibleWithoutAPackageAndHistoryIsOn) {
    auto okno = start();
    okno->show();
    auto* importuj = okno->findChild<QPushButton*>(QStringLiteral("bbtnImportuj"));
    ASSERT_NE(importuj, nullptr);
    EXPECT_TRUE(importuj->isVisible());
    EXPECT_FALSE(importuj->isEnabled());
    auto* historia = okno->findChild<QPushButton*>(QStringLiteral("BitBtn5"));
    ASSERT_NE(historia, nullptr);
    EXPECT_EQ(historia->text(), QStringLiteral("&Historia"));
    EXPECT_TRUE(historia->isEnabled());
}

// While the batch window from BitBtn6 is open, the currency is switched to PLN; EUR comes back
// once the window closes.
TEST_F(FrmMainTest, TheBatchButtonShowsTheBatchWindowInPlnAndRestoresTheCurrency) {
    auto okno = start();
    okno->cbWaluty->setCurrentText(QStringLiteral("EUR"));
    QString walutaWOknie;
    test::ScriptedModals modals;
    modals.on(QStringLiteral("kw::TZbiorowkaFrm"), [&](QDialog&) {
        walutaWOknie = okno->cbWaluty->currentText();
        return int(QDialog::Rejected);
    });
    okno->findChild<QPushButton*>(QStringLiteral("BitBtn6"))->click();
    EXPECT_EQ(modals.count(QStringLiteral("kw::TZbiorowkaFrm")), 1);
    EXPECT_EQ(walutaWOknie, QStringLiteral("PLN"));
    EXPECT_EQ(okno->cbWaluty->currentText(), QStringLiteral("EUR"));
}

// The three-line package file is taken into apPaczka at the first start and the text file is
// deleted. The second start, with the file gone, still finds the three transfers and keeps
// Importuj enabled.
TEST_F(FrmMainTest, APackageFileEnablesImportujWhileItsTransfersRemain) {
    dir.write("przelewy.txt", "20240101\r\n20240102,\r\n20240103\r\n");
    writeConfig("[Parametry]\nSciezkaDoPaczki=" + dir.file("przelewy.txt").toUtf8() + "\n");
    const auto importuj = [](TFrmMain& okno) {
        return okno.findChild<QPushButton*>(QStringLiteral("bbtnImportuj"))->isEnabled();
    };
    {
        auto okno = start();
        EXPECT_TRUE(importuj(*okno));
        EXPECT_EQ(okno->apPaczka.Count(), 3u);
        EXPECT_FALSE(QFile::exists(dir.file("przelewy.txt")));
    }
    auto okno = start();
    EXPECT_TRUE(importuj(*okno));
    EXPECT_EQ(okno->apPaczka.Count(), 3u);
}

} // namespace
} // namespace kw
