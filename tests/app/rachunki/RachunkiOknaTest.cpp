// The main window's account, help and split-payment buttons and its pick lists.
#include "app/main/TFrmMain.h"

#include "platform/okna/TComboEdit.h"
#include "przelew/okna/TRxCalcEdit.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace kw {
namespace {

// The title of every error box these tests expect, including its leading space.
const QString Blad = QStringLiteral(" BŁĄD !");
const QString BlednyNIP = QStringLiteral("Niepoprawny numer NIP");

class RachunkiOknaTest : public ::testing::Test {
protected:
    // The window is built in the constructor, so SplitPaymentOknaTest's constructor can use it.
    // Edit8 starts with a marker text, so a test can tell whether the account was replaced,
    // emptied or left alone.
    RachunkiOknaTest() : okno(std::make_unique<TFrmMain>(InicjujSrodowisko(dir.path(), {}))) {
        EXPECT_TRUE(okno->FormCreate());
        okno->Edit8->setText(QStringLiteral("stare konto"));
    }

    test::TempProgramDir dir;
    std::unique_ptr<TFrmMain> okno;
};

// SpeedButton3 derives the payee account from the identifier type in cbIdent_Podat and the number
// in edtNIP_Podat. The dashes of the NIP do not reach the account: 123-456-32-18 gives an account
// ending in 1234563218.
TEST_F(RachunkiOknaTest, MicroAccountFromNipOrPesel) {
    struct Przypadek {
        const char* typ;
        const char* identyfikator;
        const char* konto;
    } przypadki[] = {
        {"N - NIP", "123-456-32-18", "88101000712222123456321800"},
        {"P - PESEL", "44051401359", "27101000712221440514013590"},
    };
    // No message is expected in these cases, unlike the error cases below.
    test::ScriptedMessages boxes;
    for (const auto& p : przypadki) {
        okno->cbIdent_Podat->setEditText(QString::fromUtf8(p.typ));
        okno->edtNIP_Podat->setText(QString::fromUtf8(p.identyfikator));
        okno->SpeedButton3->click();
        EXPECT_EQ(okno->Edit8->text().toStdString(), p.konto) << p.typ;
    }
}

TEST_F(RachunkiOknaTest, MicroAccountMessagesEmptyThePayeeAccount) {
    struct Przypadek {
        const char* typ;
        const char* identyfikator;
        QString komunikat;
    } przypadki[] = {
        {"N - NIP", "1234563219", BlednyNIP},
        {"N - NIP", "", QStringLiteral("Brak numeru NIP")},
        {"P - PESEL", "4405140135", QStringLiteral("Numer PESEL musi mieć 11 cyfr")},
        {"R - REGON", "123456785", QStringLiteral("Koniecznie jest wybranie NIP lub Pesel")},
        {"1 - Dowód osobisty", "ABC123456",
         QStringLiteral("Koniecznie jest wybranie NIP lub Pesel")},
    };
    // Each case resets the marker and has its own ScriptedMessages, so a message from one case
    // cannot satisfy another.
    for (const auto& p : przypadki) {
        okno->Edit8->setText(QStringLiteral("stare konto"));
        test::ScriptedMessages boxes;
        boxes.expect(p.komunikat, Blad);
        okno->cbIdent_Podat->setEditText(QString::fromUtf8(p.typ));
        okno->edtNIP_Podat->setText(QString::fromUtf8(p.identyfikator));
        okno->SpeedButton3->click();
        EXPECT_TRUE(okno->Edit8->text().isEmpty()) << p.typ;
        // Exactly one box per error, shown with the error icon.
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].ikona, Ikona::Blad);
    }
}

// SpeedButton4 builds a ZUS account from edtNIP and the range in cbDRA. The ten NIP digits come
// last. The six digits before them depend on the range: 026001 for 01-39, 026040 for 40-49 and
// 026000 for a foreign payer.
TEST_F(RachunkiOknaTest, ZusAccountFromNipAndRange) {
    struct Przypadek {
        const char* zakres;
        const char* nip;
        const char* konto;
    } przypadki[] = {
        {"01-39", "123-456-32-18", "68600000020260011234563218"},
        {"40-49", "1234563218", "75600000020260401234563218"},
        {"płatnik zagraniczny", "1234563218", "33600000020260001234563218"},
    };
    // The default range is 01-39, checked before any case changes it.
    EXPECT_EQ(okno->cbDRA->currentText(), QStringLiteral("01-39"));
    test::ScriptedMessages boxes;
    for (const auto& p : przypadki) {
        okno->cbDRA->setCurrentText(QString::fromUtf8(p.zakres));
        // Confirms the range was really selected, so a missing list item fails here rather than
        // showing up as a wrong account.
        ASSERT_EQ(okno->cbDRA->currentText(), QString::fromUtf8(p.zakres));
        okno->edtNIP->setText(QString::fromUtf8(p.nip));
        okno->SpeedButton4->click();
        EXPECT_EQ(okno->Edit8->text().toStdString(), p.konto) << p.zakres << " " << p.nip;
    }
}

TEST_F(RachunkiOknaTest, ZusAccountWithAWrongOrMissingNip) {
    const std::pair<const char*, QString> przypadki[] = {
        {"123-456-32-19", BlednyNIP},
        {"", QStringLiteral("Brak numeru NIP")},
    };
    // A NIP with a wrong last digit, or no NIP at all, gives its error and empties the account.
    for (const auto& [nip, komunikat] : przypadki) {
        okno->Edit8->setText(QStringLiteral("stare konto"));
        test::ScriptedMessages boxes;
        boxes.expect(komunikat, Blad);
        okno->edtNIP->setText(QString::fromUtf8(nip));
        okno->SpeedButton4->click();
        EXPECT_TRUE(okno->Edit8->text().isEmpty()) << nip;
    }
}

// SpeedButton5 only explains the range field in an information box; the account keeps its marker.
TEST_F(RachunkiOknaTest, RangeHelp) {
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("Liczba uzupełniająca np. dla płatników, którzy rozliczają "
                                "składki na deklaracjach z różnymi zakresami numerów"),
                 QStringLiteral(" INFORMACJA"));
    okno->SpeedButton5->click();
    EXPECT_EQ(okno->Edit8->text(), QStringLiteral("stare konto"));
}

// Turns split payment on and applies it. Fills in a VAT amount of 2300 grosze, a NIP written with
// a country prefix and separators, and an invoice number. ComboBox4 gets a text so tests can see
// that it is kept.
class SplitPaymentOknaTest : public RachunkiOknaTest {
protected:
    SplitPaymentOknaTest() {
        okno->ustawienia().SplitPayment = true;
        okno->ZastosujSplitPayment();
        okno->rxceSplitVAT->setValue(Kwota::zGroszy(2300));
        okno->edtSplitNIP->setText(QStringLiteral("PL 123-456-32-18"));
        okno->edtSplitNumerFaktury->setText(QStringLiteral("FV 1/2026"));
        okno->ComboBox4->setEditText(QStringLiteral("drugi wiersz"));
    }
};

TEST_F(SplitPaymentOknaTest, BuildsTheFirstTitleLine) {
    okno->sbSplitPayment->click();
    // The VAT of 2300 grosze shows as 23,00. The NIP "PL 123-456-32-18" loses its prefix, spaces
    // and dashes to become 1234563218. The invoice number follows unchanged. Only the first line
    // is built.
    EXPECT_EQ(okno->ComboBox3->currentText(),
              QStringLiteral("/VAT/23,00/IDC/1234563218/INV/FV 1/2026"));
    EXPECT_EQ(okno->ComboBox4->currentText(), QStringLiteral("drugi wiersz"));
}

TEST_F(SplitPaymentOknaTest, LongTitleIsNotCut) {
    okno->edtSplitTytulem->setText(QStringLiteral("zapłata za dostawę materiałów budowlanych"));
    okno->sbSplitPayment->click();
    // A given title is appended after "/TXT/". The line is set whole even beyond 70 characters.
    const QString tytul = QStringLiteral("/VAT/23,00/IDC/1234563218/INV/FV 1/2026/TXT/"
                                         "zapłata za dostawę materiałów budowlanych");
    ASSERT_GT(tytul.size(), 70);
    EXPECT_EQ(okno->ComboBox3->currentText(), tytul);
}

TEST_F(SplitPaymentOknaTest, TheLinesLimitComesBackAfterALongTitle) {
    okno->edtSplitTytulem->setText(QString(60, QLatin1Char('x')));
    okno->sbSplitPayment->click();
    QLineEdit* linia = okno->ComboBox3->lineEdit();
    const QString tytul = linia->text();
    ASSERT_GT(tytul.size(), 70);
    // Typing cannot lengthen the over-long line. Inserting at the end leaves it unchanged, and
    // after a backspace an insert is still refused because the line is still over 70.
    linia->end(false);
    linia->insert(QStringLiteral("y"));
    EXPECT_EQ(linia->text(), tytul);
    linia->backspace();
    linia->insert(QStringLiteral("y"));
    EXPECT_EQ(linia->text(), tytul.chopped(1));
    okno->ComboBox3->setEditText(QStringLiteral("krótki"));
    // After a short text, a text that is set is cut to 70 characters again: 80 becomes 70.
    okno->ComboBox3->setEditText(QString(80, QLatin1Char('z')));
    EXPECT_EQ(okno->ComboBox3->currentText(), QString(70, QLatin1Char('z')));
}

TEST_F(SplitPaymentOknaTest, MissingDataShowsAMessageAndMovesTheFocus) {
    struct Przypadek {
        QLineEdit* TFrmMain::*pole;
        QString komunikat;
        QLineEdit* TFrmMain::*fokus;
    } przypadki[] = {
        {&TFrmMain::edtSplitNIP, QStringLiteral("Brak numeru NIP"), &TFrmMain::edtSplitNIP},
        {&TFrmMain::edtSplitNumerFaktury, QStringLiteral("Brak numeru faktury"),
         &TFrmMain::edtSplitNumerFaktury},
    };
    // Shown so that focus moves as it would in a visible window.
    okno->show();
    for (const auto& p : przypadki) {
        // The field is blanked with spaces, not emptied, so blank input must also count as
        // missing. Its previous value is restored after the case, so the next case has all other
        // data in place.
        const QString poprzedni = (okno.get()->*p.pole)->text();
        (okno.get()->*p.pole)->setText(QStringLiteral("  "));
        okno->ComboBox3->setEditText(QStringLiteral("tytuł"));
        okno->Edit1->setFocus();
        test::ScriptedMessages boxes;
        boxes.expect(p.komunikat, QStringLiteral("Kwitarka"));
        // Missing data brings a box titled "Kwitarka", moves the focus from Edit1 to the blank
        // field, and leaves the first line untouched.
        okno->sbSplitPayment->click();
        EXPECT_EQ(okno->focusWidget(), okno.get()->*p.fokus);
        EXPECT_EQ(okno->ComboBox3->currentText(), QStringLiteral("tytuł"));
        (okno.get()->*p.pole)->setText(poprzedni);
    }
}

TEST_F(SplitPaymentOknaTest, SettingOffDisablesTheButton) {
    okno->ustawienia().SplitPayment = false;
    okno->ZastosujSplitPayment();
    EXPECT_FALSE(okno->sbSplitPayment->isEnabled());
    // click() does nothing on a disabled button, so the first line stays empty as the fixture left
    // it.
    okno->sbSplitPayment->click();
    EXPECT_TRUE(okno->ComboBox3->currentText().isEmpty());
}

// Each TComboEdit button opens a TfrmGetOpis list. The field receives the code of the row the
// handler selects.
TEST_F(RachunkiOknaTest, PickListsFillTheCodedFields) {
    struct Przypadek {
        TComboEdit* TFrmMain::*pole;
        int wiersz;
        std::string kod;
    } przypadki[] = {
        // The period list follows the calendar, this month first.
        {&TFrmMain::ceOkres, 0,
         QDate::currentDate().toString(QStringLiteral("yy'M'MM")).toStdString()},
        {&TFrmMain::ceSymbolFormularza, 0, "VAT7"},
        {&TFrmMain::ceIdentZobowiaz, 4, "DECYZJA NR"},
        {&TFrmMain::ceTypWpl, 0, "S"},
        {&TFrmMain::ceIdent, 1, "P"},
        {&TFrmMain::ceNrDekl, 0, "01"},
        // The decision list ships only an explanation with no code: the field stays as it was.
        {&TFrmMain::ceNrDecyzji, 0, "bez zmian"},
    };
    // Captured by reference, so the handler reads the row set just before each click.
    int wiersz = 0;
    test::ScriptedModals modals;
    modals.on(QStringLiteral("kw::TfrmGetOpis"), [&wiersz](QDialog& lista) {
        lista.findChild<QListWidget*>(QStringLiteral("lbLista"))->setCurrentRow(wiersz);
        return static_cast<int>(QDialog::Accepted);
    });
    for (const auto& p : przypadki) {
        TComboEdit* pole = okno.get()->*p.pole;
        // ceNrDekl keeps its starting text. The others start from a marker so that an unchanged
        // field can be seen.
        if (pole != okno->ceNrDekl)
            pole->setText(QStringLiteral("bez zmian"));
        wiersz = p.wiersz;
        pole->clickButton();
        EXPECT_EQ(pole->text().toStdString(), p.kod) << pole->objectName().toStdString();
    }
}

} // namespace
} // namespace kw
