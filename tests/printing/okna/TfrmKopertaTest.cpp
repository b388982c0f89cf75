/*
 * Tests the envelope dialog and its address helper. RozdzielAdres splits a third address line at
 * its first comma, putting the trimmed parts in the third and fourth lines. UstawKoperte opens
 * TfrmKoperta over the Ustawienia it is given, proposes split addresses, and writes the fields
 * back when a button closes the dialog. Its result is true for the print button only. The close
 * button stores the lines without printing, and a rejection stores nothing.
 */
#include "printing/okna/TfrmKoperta.h"
#include "printing/Koperta.h"
#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

TEST(RozdzielAdres, AThirdLineWithACommaBecomesTwoLines) {
    const struct {
        QString trzecia, czwarta;
        LinieKoperty wynik;
    } przypadki[] = {
        {"ul. Długa 1 , 90-001 Łódź", "stara", {"A", "B", "ul. Długa 1", "90-001 Łódź"}},
        {"ul. Długa 1, Łódź, Polska", "", {"A", "B", "ul. Długa 1", "Łódź, Polska"}},
        {"ul. Długa 1", "90-001 Łódź", {"A", "B", "ul. Długa 1", "90-001 Łódź"}},
        {"ul. Długa 1", "", {"A", "B", "ul. Długa 1", ""}},
    };
    for (const auto& p : przypadki) {
        // The first two lines are never touched by the split.
        const QString linie[4] = {"A", "B", p.trzecia, p.czwarta};
        EXPECT_EQ(RozdzielAdres(linie), p.wynik) << p.trzecia.toStdString();
    }
}

struct Koperta : ::testing::Test {
    // Only the sender's third line holds a comma, so the dialog should propose splitting the
    // sender and leave the addressee's fourth line empty.
    Koperta() {
        u.Nadawca[0] = QStringLiteral("Jan Nowak");
        u.Nadawca[2] = QStringLiteral("ul. Krótka 2, 00-950 Warszawa");
        u.Adresat[0] = QStringLiteral("Firma");
        u.Adresat[2] = QStringLiteral("ul. Długa 1");
    }
    Ustawienia u;
    ScriptedModals modals;
};

TEST_F(Koperta, ProposesSplitAddressesAndHidesTheSenderWhenNotPrinted) {
    modals.on(QStringLiteral("kw::TfrmKoperta"), [](QDialog& d) {
        auto& k = dynamic_cast<TfrmKoperta&>(d);
        EXPECT_EQ(k.windowTitle(), QStringLiteral("Drukowanie koperty"));
        EXPECT_EQ(k.edtNadawca[2]->text(), QStringLiteral("ul. Krótka 2"));
        EXPECT_EQ(k.edtNadawca[3]->text(), QStringLiteral("00-950 Warszawa"));
        EXPECT_EQ(k.edtAdresat[3]->text(), QString());
        EXPECT_TRUE(k.rbPionowa->isChecked());
        EXPECT_TRUE(k.edtNadawca[0]->isVisibleTo(&k));
        // Unticking "print sender" hides the sender's fields, the swap button and the sender's
        // margin, while the addressee's fields stay visible.
        k.cbDrukujNadawce->setChecked(false);
        EXPECT_FALSE(k.edtNadawca[0]->isVisibleTo(&k));
        EXPECT_FALSE(k.bbtnZamien->isVisibleTo(&k));
        EXPECT_FALSE(k.seNadLewyMarg->isVisibleTo(&k));
        EXPECT_TRUE(k.edtAdresat[0]->isVisibleTo(&k));
        k.rbPozioma->setChecked(true);
        k.seNadLewyMarg->setValue(12);
        k.BitBtn1->click();
        return k.result();
    });
    // True because BitBtn1 accepted. The settings now hold the unticked box, the horizontal
    // orientation stored as false, the margin of 12 and the split fourth line.
    EXPECT_TRUE(UstawKoperte(u, nullptr));
    EXPECT_FALSE(u.DrukujNadawce);
    EXPECT_FALSE(u.OrientacjaKoperty);
    EXPECT_EQ(u.NadLewyMarg, 12);
    EXPECT_EQ(u.Nadawca[3], QStringLiteral("00-950 Warszawa"));
}

TEST_F(Koperta, SwapAndCloseStoreTheLinesAndPrintNothing) {
    modals.on(QStringLiteral("kw::TfrmKoperta"), [](QDialog& d) {
        auto& k = dynamic_cast<TfrmKoperta&>(d);
        // Swapping exchanges the two blocks, so the addressee gets the sender's split lines.
        // BitBtn2 then closes the dialog and stores them, although nothing is printed.
        k.bbtnZamien->click();
        k.BitBtn2->click();
        return k.result();
    });
    EXPECT_FALSE(UstawKoperte(u, nullptr));
    EXPECT_EQ(u.Adresat[0], QStringLiteral("Jan Nowak"));
    EXPECT_EQ(u.Adresat[3], QStringLiteral("00-950 Warszawa"));
    EXPECT_EQ(u.Nadawca[0], QStringLiteral("Firma"));
}

TEST_F(Koperta, ClosingTheWindowOtherwiseStoresNothing) {
    modals.on(QStringLiteral("kw::TfrmKoperta"), [](QDialog& d) {
        auto& k = dynamic_cast<TfrmKoperta&>(d);
        k.bbtnZamien->click();
        // Returning Rejected directly, without any button, discards the swap that was made in the
        // window.
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_FALSE(UstawKoperte(u, nullptr));
    EXPECT_EQ(u.Adresat[0], QStringLiteral("Firma"));
    EXPECT_EQ(u.Nadawca[2], QStringLiteral("ul. Krótka 2, 00-950 Warszawa"));
}

} // namespace
} // namespace kw::test
