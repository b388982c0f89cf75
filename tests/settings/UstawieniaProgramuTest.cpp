/*
 * Tests for turning the options dialog's choices into settings. The red-only option is offered
 * only with colour printing, and shading only when both are ticked. ZastosujWybor stores false for
 * any option that is not offered and clamps numeric options into range.
 */
#include "settings/UstawieniaProgramu.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Each row gives colour, red and shading, then which options are offered, then what gets stored.
TEST(UstawieniaProgramu, RedAndShadowsCountOnlyUnderTheOptionsTheyBelongTo) {
    struct Przypadek {
        bool kolor, czerwone, cienie;
        bool czerwoneDostepne, cienieDostepne;
        bool zapisaneCzerwone, zapisaneCienie;
    } przypadki[] = {
        {true, true, true, true, true, true, true},
        {false, true, true, false, false, false, false},
        {true, false, true, true, false, false, false},
        {false, false, false, false, false, false, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.kolor << p.czerwone << p.cienie);
        WyborUstawien w;
        w.DrukujKolor = p.kolor;
        w.TylkoCzerwony = p.czerwone;
        w.Cieniowanie = p.cienie;
        EXPECT_EQ(CzerwoneDostepne(w), p.czerwoneDostepne);
        EXPECT_EQ(CienieDostepne(w), p.cienieDostepne);
        Ustawienia u;
        ZastosujWybor(u, w);
        EXPECT_EQ(u.DrukujKolor, p.kolor);
        EXPECT_EQ(u.TylkoCzerwony, p.zapisaneCzerwone);
        EXPECT_EQ(u.Cieniowanie, p.zapisaneCienie);
    }
}

TEST(UstawieniaProgramu, OkWritesEveryTickAndKeepsTheNumbersInRange) {
    Ustawienia u;
    WyborUstawien w = WyborZUstawien(u);
    w.MniejszyOdstepBR = w.CzyDrukujNIP = w.SplitPayment = true;
    w.CzyDrukowacGwiadki = w.PrzelewyZbiorowAutoDoHistorii = w.RePrintInHistory = false;
    w.Przypominaj = w.DrukujKodQR = false;
    // 31 is stored as 30 and -5 as 0, and reading the settings back shows the clamped 30.
    w.ZnakiIgnorowane = 31;
    w.TytulOgolnyLeft = -5;
    ZastosujWybor(u, w);
    EXPECT_TRUE(u.MniejszyOdstepBR && u.CzyDrukujNIP && u.SplitPayment);
    EXPECT_FALSE(u.CzyDrukowacGwiadki || u.PrzelewyZbiorowAutoDoHistorii || u.RePrintInHistory ||
                 u.Przypominaj || u.DrukujKodQR);
    EXPECT_EQ(u.ZnakiIgnorowane, 30);
    EXPECT_EQ(u.TytulOgolnyLeft, 0);
    EXPECT_EQ(WyborZUstawien(u).ZnakiIgnorowane, 30);
}

} // namespace
} // namespace kw
