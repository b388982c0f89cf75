/*
 * Tests the program settings dialog through UstawieniaProgramu, scripting each opening of
 * TfrmUstawienia in order. The first test checks how the colour box enables the red box and the
 * red box the shadow box, and what is then saved. The second checks that cancelling discards edits
 * but not a password set from inside the dialog.
 */
#include "settings/okna/TfrmUstawienia.h"
#include "settings/HasloWejscia.h"
#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace kw {
namespace {

QCheckBox* pole(QDialog& okno, const char* nazwa) {
    return okno.findChild<QCheckBox*>(QString::fromLatin1(nazwa));
}

// Red and shadow boxes: enabled, ticked.
std::pair<bool, bool> czerwoneICienie(QDialog& okno) {
    return {pole(okno, "CheckBox10")->isEnabled(), pole(okno, "cbCieniowanie")->isEnabled()};
}

TEST(OknoUstawien, ColourOffersRedAndRedOffersShadowsKeepingTheTicks) {
    test::ScriptedMessages komunikaty;
    test::ScriptedModals okna;
    Ustawienia u;
    u.TylkoCzerwony = u.Cieniowanie = true;
    okna.on("kw::TfrmUstawienia",
            [](QDialog& okno) {
                EXPECT_EQ(okno.windowTitle(), QStringLiteral("Ustawienia programu"));
                // Colour printing starts off, so both boxes are disabled even though TylkoCzerwony
                // and Cieniowanie are true.
                EXPECT_EQ(czerwoneICienie(okno), std::pair(false, false));
                pole(okno, "CheckBox4")->click();
                EXPECT_EQ(czerwoneICienie(okno), std::pair(true, true));
                // Clicking the ticked red box unticks it, which disables shadows while red stays
                // enabled.
                pole(okno, "CheckBox10")->click();
                EXPECT_EQ(czerwoneICienie(okno), std::pair(true, false));
                pole(okno, "CheckBox10")->click();
                pole(okno, "CheckBox4")->click();
                // Disabled boxes keep their ticks, yet after OK none of the three flags is saved
                // as true.
                EXPECT_EQ(czerwoneICienie(okno), std::pair(false, false));
                EXPECT_TRUE(pole(okno, "CheckBox10")->isChecked());
                EXPECT_TRUE(pole(okno, "cbCieniowanie")->isChecked());
                return QDialog::Accepted;
            })
        .on("kw::TfrmUstawienia", [](QDialog& okno) {
            EXPECT_TRUE(pole(okno, "cbDrukujKodQR")->isChecked());
            pole(okno, "CheckBox4")->click();
            pole(okno, "cbSplitPayment")->click();
            pole(okno, "cbDrukujKodQR")->click();
            // 900 is set but 800 is expected back in TytulOgolnyLeft, so the value is limited on
            // its way into the settings.
            okno.findChild<QSpinBox*>(QStringLiteral("rxseTytulOgolnyLeft"))->setValue(900);
            return QDialog::Accepted;
        });
    EXPECT_TRUE(UstawieniaProgramu(u, komunikaty));
    EXPECT_FALSE(u.DrukujKolor || u.TylkoCzerwony || u.Cieniowanie);
    EXPECT_TRUE(UstawieniaProgramu(u, komunikaty));
    EXPECT_TRUE(u.DrukujKolor && u.SplitPayment);
    EXPECT_FALSE(u.TylkoCzerwony || u.Cieniowanie || u.DrukujKodQR);
    EXPECT_EQ(u.TytulOgolnyLeft, 800);
}

TEST(OknoUstawien, AnulujChangesNothingButAPasswordSetMeanwhile) {
    test::ScriptedMessages komunikaty;
    test::ScriptedModals okna;
    Ustawienia u;
    okna.on("kw::TfrmUstawienia",
            [](QDialog& okno) {
                pole(okno, "CheckBox7")->click();
                // BitBtn3 opens TfrmUstawHaslo while the settings dialog is still open, so its
                // handler runs nested inside this one.
                okno.findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
                return QDialog::Rejected;
            })
        .on("kw::TfrmUstawHaslo", [](QDialog& okno) {
            pole(okno, "cbUstawHaslo")->setChecked(true);
            for (const char* nazwa : {"Edit1", "Edit2"})
                okno.findChild<QLineEdit*>(QString::fromLatin1(nazwa))->setText("NOWE");
            return QDialog::Accepted;
        });
    EXPECT_FALSE(UstawieniaProgramu(u, komunikaty));
    // The CheckBox7 click is dropped by the cancel, while the password from the nested dialog is
    // kept.
    EXPECT_FALSE(u.CzyDrukujNIP);
    EXPECT_TRUE(u.UstawHaslo && HasloPasuje(QStringLiteral("NOWE"), u.Haslo));
    EXPECT_EQ(okna.count("kw::TfrmUstawHaslo"), 1);
}

} // namespace
} // namespace kw
