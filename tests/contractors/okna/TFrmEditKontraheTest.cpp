/*
 * Tests the contractor editor dialog. EdytujKontrahenta shows TFrmEditKontrahe modally;
 * ScriptedModals runs a lambda in its place, and the lambda's return value becomes the dialog's
 * result. The tests check the shown values, field limits, edit and browse modes, the account check
 * on leaving a field (through ScriptedMessages), and filling the fields from the clipboard
 * contractor.
 */
#include "contractors/okna/TFrmEditKontrahe.h"

#include "support/ScriptedUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kw {
namespace {

// The class name by which modals.on recognises the editor dialog.
const QString Okno = QStringLiteral("kw::TFrmEditKontrahe");

// The script receives the dialog as a QDialog; the dialog it handles is the editor, so the
// downcast reaches its controls.
TFrmEditKontrahe& edytor(QDialog& okno) {
    return static_cast<TFrmEditKontrahe&>(okno);
}

// Sends FocusOut directly, so the field's leave handling runs without real focus changes.
void opusc(QLineEdit* pole) {
    QFocusEvent wyjscie(QEvent::FocusOut);
    QApplication::sendEvent(pole, &wyjscie);
}

// A valid account and a PESEL identifier, with only the debtor flag set.
Kontrahent przyklad() {
    Kontrahent k;
    k.KOD = 17;
    k.NAZWA1 = QStringLiteral("Zakład Łąka");
    k.KONTO1 = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    k.INFO = QStringLiteral("uwagi");
    k.DLUZNIK = true;
    k.TYP_IDENTY = QStringLiteral("P");
    k.IDENTYFIKA = QStringLiteral("44051401359");
    k.FILTR = QStringLiteral("ABC");
    return k;
}

// modals and boxes stand in for the dialog and message boxes during each test. schowek is the
// clipboard contractor, empty unless a test fills it.
class TFrmEditKontraheTest : public ::testing::Test {
protected:
    test::ScriptedModals modals;
    test::ScriptedMessages boxes;
    Kontrahent schowek;
};

TEST_F(TFrmEditKontraheTest, EditModeShowsTheValuesWithTheirLimitsAndReturnsTheEdits) {
    Kontrahent k = przyklad();
    modals.on(Okno, [](QDialog& okno) {
        TFrmEditKontrahe& e = edytor(okno);
        EXPECT_EQ(okno.windowTitle(),
                  QStringLiteral("Wprowadzanie/poprawianie danych kontrahenta"));
        EXPECT_EQ(e.Edit1->text(), QStringLiteral("Zakład Łąka"));
        EXPECT_EQ(e.cbIdent->currentText(), QStringLiteral("P - PESEL"));
        EXPECT_TRUE(e.CheckBox1->isChecked());
        EXPECT_FALSE(e.CheckBox2->isChecked());
        // An empty clipboard name disables the button.
        EXPECT_FALSE(e.btnSchowek->isEnabled()); // the clipboard holds no name
        const std::pair<QLineEdit*, int> limity[] = {
            {e.Edit1, 40},   {e.Edit2, 40},       {e.Edit3, 50},       {e.Edit5, 60},
            {e.Edit6, 60},   {e.Edit7, 60},       {e.Edit8, 60},       {e.Edit4, 100},
            {e.edtFiltr, 3}, {e.edtNazwSkr1, 27}, {e.edtNazwSkr2, 27}, {e.edtIdent, 14},
            {e.edtNIP, 13},
        };
        for (const auto& [pole, limit] : limity)
            EXPECT_EQ(pole->maxLength(), limit) << pole->objectName().toStdString();
        QStringList typy;
        for (int i = 0; i < e.cbIdent->count(); ++i)
            typy << e.cbIdent->itemText(i);
        EXPECT_EQ(typy, QStringList({"R - REGON", "P - PESEL", "1 - Dowód osobisty", "2 - Paszport",
                                     "  "}));
        e.Edit2->setText(QStringLiteral("  druga linia "));
        e.CheckBox2->setChecked(true);
        // Index 4 is the entry of two spaces.
        e.cbIdent->setCurrentIndex(4);
        return static_cast<int>(QDialog::Accepted);
    });
    // Accepted returns true and writes the edits into k. KOD and FILTR keep their values.
    EXPECT_TRUE(EdytujKontrahenta(k, false, schowek));
    EXPECT_EQ(k.KOD, 17);
    EXPECT_EQ(k.NAZWA2, QStringLiteral("  druga linia ")); // as typed, untrimmed
    EXPECT_TRUE(k.WIERZYCIEL);
    EXPECT_TRUE(k.TYP_IDENTY.isEmpty()); // the entry of two spaces means none
    EXPECT_EQ(k.FILTR, QStringLiteral("ABC"));
}

TEST_F(TFrmEditKontraheTest, UnknownStoredTypeShowsNothingAndIsSavedEmpty) {
    Kontrahent k = przyklad();
    k.TYP_IDENTY = QStringLiteral("p");
    QString pokazany = QStringLiteral("?");
    modals.on(Okno, [&](QDialog& okno) {
        pokazany = edytor(okno).cbIdent->currentText();
        return static_cast<int>(QDialog::Accepted);
    });
    // The stored "p" matches no entry, so the drop-down shows nothing and an empty type is saved.
    EXPECT_TRUE(EdytujKontrahenta(k, false, schowek));
    EXPECT_TRUE(pokazany.isEmpty());
    EXPECT_TRUE(k.TYP_IDENTY.isEmpty());
}

TEST_F(TFrmEditKontraheTest, CancelKeepsTheValues) {
    Kontrahent k = przyklad();
    modals.on(Okno, [](QDialog& okno) {
        edytor(okno).Edit1->setText(QStringLiteral("inna"));
        return static_cast<int>(QDialog::Rejected);
    });
    // Rejected returns false and discards the change made in the dialog.
    EXPECT_FALSE(EdytujKontrahenta(k, false, schowek));
    EXPECT_EQ(k.NAZWA1, QStringLiteral("Zakład Łąka"));
}

TEST_F(TFrmEditKontraheTest, BrowseModeLocksTheControlsAndNeverWrites) {
    Kontrahent k = przyklad();
    schowek.NAZWA1 = QStringLiteral("Ze schowka");
    modals.on(Okno, [](QDialog& okno) {
        TFrmEditKontrahe& e = edytor(okno);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Przeglądanie danych kontrahenta"));
        for (QLineEdit* pole : {e.Edit1, e.Edit4, e.Edit6, e.edtFiltr, e.edtNIP})
            EXPECT_TRUE(pole->isReadOnly()) << pole->objectName().toStdString();
        EXPECT_FALSE(e.CheckBox1->isEnabled());
        EXPECT_FALSE(e.CheckBox2->isEnabled());
        EXPECT_FALSE(e.cbIdent->isEnabled());
        // In browse mode the clipboard button still fills the controls, but the record passed in
        // is not written.
        e.btnSchowek->click();
        EXPECT_EQ(e.Edit1->text(), QStringLiteral("Ze schowka"));
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_TRUE(EdytujKontrahenta(k, true, schowek));
    EXPECT_EQ(k.NAZWA1, QStringLiteral("Zakład Łąka"));
}

TEST_F(TFrmEditKontraheTest, LeavingAnAccountFieldReportsAWrongNumberAndKeepsIt) {
    const struct {
        const char* pole;
        const char* tekst;
        const char* komunikat;
    } przypadki[] = {
        {"Edit6", "61 1090 1014 0000 0712 1981 2874", nullptr},
        {"Edit8", "61-1090-1014-0000-0712-1981-2874", nullptr},
        {"Edit6", "61 1090 1014 0000 0712 1981 2875", "Niepoprawny numer konta 1"},
        {"Edit8", "62109010140000071219812874", "Niepoprawny numer konta 2"},
        {"Edit6", "", nullptr},
        {"Edit8", "    ", nullptr},
    };
    Kontrahent k = przyklad();
    // The dialog is built directly and never shown, so only the sent focus events drive the check.
    TFrmEditKontrahe okno(k, false, schowek);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        auto* pole = okno.findChild<QLineEdit*>(QString::fromLatin1(p.pole));
        pole->setText(QString::fromUtf8(p.tekst));
        // Only a wrong number expects a box, and the field number appears in its text. allAnswered
        // then confirms the expected box was shown.
        if (p.komunikat != nullptr)
            boxes.expect(QString::fromUtf8(p.komunikat), QStringLiteral(" BŁĄD !"));
        opusc(pole);
        EXPECT_TRUE(boxes.allAnswered());
        // The typed text stays in the field, whether right or wrong.
        EXPECT_EQ(pole->text(), QString::fromUtf8(p.tekst));
    }
}

TEST_F(TFrmEditKontraheTest, ClipboardFillsEveryValueWithTheStoredTypeAsText) {
    schowek = przyklad();
    // Filling from the clipboard never leaves the field, so the check does not run.
    schowek.KONTO1 = QStringLiteral("zły numer"); // the account check does not run for it
    schowek.WIERZYCIEL = true;
    Kontrahent k;
    k.KOD = 5;
    modals.on(Okno, [](QDialog& okno) {
        TFrmEditKontrahe& e = edytor(okno);
        EXPECT_TRUE(e.btnSchowek->isEnabled());
        e.btnSchowek->click();
        // The drop-down shows the stored character itself, "P", rather than "P - PESEL", and it is
        // saved back as "P".
        EXPECT_EQ(e.cbIdent->currentText(), QStringLiteral("P"));
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_TRUE(EdytujKontrahenta(k, false, schowek));
    // The code comes from the record being edited, not from the clipboard's 17.
    EXPECT_EQ(k.KOD, 5);
    EXPECT_EQ(k.NAZWA1, QStringLiteral("Zakład Łąka"));
    EXPECT_EQ(k.KONTO1, QStringLiteral("zły numer"));
    EXPECT_EQ(k.TYP_IDENTY, QStringLiteral("P"));
    EXPECT_EQ(k.IDENTYFIKA, QStringLiteral("44051401359"));
    EXPECT_TRUE(k.DLUZNIK && k.WIERZYCIEL);
    EXPECT_EQ(k.FILTR, QStringLiteral("ABC"));
}

} // namespace
} // namespace kw
