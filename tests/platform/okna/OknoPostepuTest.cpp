/*
 * Tests the progress window OknoPostepu. It stays hidden until the first Krok, which shows the
 * step text and sets the bar's value and maximum. Przerwano reports whether the user stopped the
 * work. The first test runs twice, stopping once with the Przerwij button and once by closing the
 * window. With Przerywanie::Niemozliwe the button is hidden and closing does not count as
 * stopping.
 */
#include "platform/okna/OknoPostepu.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(OknoPostepu, ShowsTheStepAndStopsOnPrzerwijOrClose) {
    for (const bool przyciskiem : {true, false}) {
        OknoPostepu okno(QStringLiteral("Porządkowanie danych"), nullptr);
        EXPECT_FALSE(okno.isVisible());
        okno.Krok(QStringLiteral("Porządkowanie tabeli histoper.dbf"), 1, 3);

        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Porządkowanie danych"));
        EXPECT_EQ(okno.findChild<QLabel*>(QStringLiteral("lblKrok"))->text(),
                  QStringLiteral("Porządkowanie tabeli histoper.dbf"));
        const auto* pasek = okno.findChild<QProgressBar*>(QStringLiteral("pbPostep"));
        EXPECT_EQ(pasek->value(), 1);
        EXPECT_EQ(pasek->maximum(), 3);
        EXPECT_FALSE(okno.Przerwano());

        auto* przerwij = okno.findChild<QPushButton*>(QStringLiteral("btnPrzerwij"));
        EXPECT_EQ(przerwij->text(), QStringLiteral("Przerwij"));
        if (przyciskiem)
            przerwij->click();
        else
            okno.close();
        EXPECT_TRUE(okno.Przerwano());
    }
}

// Work that must run to its end shows no button and ignores closing the window.
TEST(OknoPostepu, WorkThatCannotStopOffersNoPrzerwij) {
    OknoPostepu okno(QStringLiteral("Konwersja danych"), nullptr, Przerywanie::Niemozliwe);
    okno.Krok(QStringLiteral("Konwersja historii operacji"), 0, 10);
    EXPECT_FALSE(okno.findChild<QPushButton*>(QStringLiteral("btnPrzerwij"))->isVisible());
    okno.close();
    EXPECT_FALSE(okno.Przerwano());
}

} // namespace
} // namespace kw
