/*
 * Checks the rule that decides whether a saved window rectangle may be used, and the save and
 * restore of a window's placement through CONFIG.INI in a temporary program folder.
 * `PolozenieDoPrzyjecia` is tested on its own, against a fixed two-screen layout. The fixture
 * tests write through `Zapisz` and read through `Przywroc` against the real primary screen. They
 * expect three things: other sections of the file survive a save, the section name is matched
 * regardless of case, and a restore with missing, non-numeric or unusable values leaves the widget
 * exactly as it was.
 */
#include "platform/okna/PrzechowalniaOkna.h"

#include "platform/IniFile.h"
#include "support/TempDir.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(PrzechowalniaOkna, PlacementMustBeSaneAndOnAScreen) {
    // Two screens side by side, so the second starts at x = 1920. In "mostly off the left edge", x
    // = -750 leaves 50 pixels of an 800-wide window visible and is accepted. In "a sliver on
    // screen", x = -780 leaves 20 pixels and is refused. The visible amount required lies between
    // those two values.
    const QList<QRect> ekrany{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    struct Przypadek {
        const char* nazwa;
        QRect polozenie;
        bool przyjete;
    };
    const Przypadek przypadki[] = {
        {"inside the first screen", QRect(100, 100, 800, 600), true},
        {"on the second screen", QRect(2000, 100, 800, 600), true},
        {"across both screens", QRect(1500, 100, 800, 600), true},
        {"mostly off the left edge", QRect(-750, 100, 800, 600), true},
        {"a sliver on screen", QRect(-780, 100, 800, 600), false},
        {"far away", QRect(-32000, -32000, 800, 600), false},
        {"below every screen", QRect(100, 1100, 800, 600), false},
        {"zero size", QRect(100, 100, 0, 0), false},
        {"negative size", QRect(100, 100, -800, 600), false},
        {"absurd size", QRect(0, 0, 100000, 600), false},
        {"tiny", QRect(100, 100, 10, 10), false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(PolozenieDoPrzyjecia(p.polozenie, ekrany), p.przyjete);
    }
    // With no screens at all nothing is acceptable, even a rectangle that would sit well inside
    // any normal screen.
    EXPECT_FALSE(PolozenieDoPrzyjecia(QRect(0, 0, 800, 600), {}));
}

class PrzechowalniaOknaTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder, so one test's CONFIG.INI never leaks into another.
    test::TempProgramDir dir{false};
    QString ini() const { return dir.file("CONFIG.INI"); }
    // Expected rectangles are built from the primary screen's available area, so they lie on a
    // real screen whatever display the tests run on.
    QRect ekran() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QRect wEkranie() const { return QRect(ekran().topLeft() + QPoint(10, 20), QSize(300, 200)); }
};

TEST_F(PrzechowalniaOknaTest, PlacementSurvivesARunAndKeepsTheRestOfTheFile) {
    dir.write("CONFIG.INI", "[Parametry]\r\nDrukKreski=1\r\n");
    QWidget okno;
    okno.setGeometry(wEkranie());
    ASSERT_TRUE(PrzechowalniaOkna(ini(), "Main").Zapisz(okno));

    QWidget nowe;
    // The new widget starts somewhere else, so the equality check below proves that `Przywroc`
    // actually moved it.
    nowe.setGeometry(ekran().topLeft().x() + 1, ekran().topLeft().y() + 1, 100, 100);
    PrzechowalniaOkna(ini(), "Main").Przywroc(nowe);
    EXPECT_EQ(nowe.geometry(), wEkranie());
    EXPECT_FALSE(nowe.windowState() & Qt::WindowMaximized);
    // The key written into [Parametry] before the save must still be readable afterwards: saving
    // rewrites only its own section.
    EXPECT_EQ(IniFile::Wczytaj(ini()).Czytaj("Parametry", "DrukKreski"), QStringLiteral("1"));
}

TEST_F(PrzechowalniaOknaTest, MaximizedStateIsRestored) {
    dir.write("CONFIG.INI", QStringLiteral("[Main]\r\nLewo=%1\r\nGora=%2\r\nSzerokosc=300\r\n"
                                           "Wysokosc=200\r\nZmaksymalizowane=1\r\n")
                                .arg(ekran().left())
                                .arg(ekran().top())
                                .toLatin1());
    QWidget okno;
    // The file has [Main] but the lookup uses "main", so section names must match without regard
    // to case.
    PrzechowalniaOkna(ini(), "main").Przywroc(okno);
    EXPECT_TRUE(okno.windowState() & Qt::WindowMaximized);
}

TEST_F(PrzechowalniaOknaTest, UnusablePlacementLeavesTheWindowAlone) {
    // The cases are an empty file, coordinates far off every screen, zero size, a non-numeric
    // width, and width and height with no position. None of them may change the geometry or
    // maximise the window.
    const QByteArray pliki[] = {
        "",
        "[Main]\r\nLewo=-32000\r\nGora=-32000\r\nSzerokosc=300\r\nWysokosc=200\r\n",
        "[Main]\r\nLewo=10\r\nGora=10\r\nSzerokosc=0\r\nWysokosc=0\r\n",
        "[Main]\r\nLewo=10\r\nGora=10\r\nSzerokosc=abc\r\nWysokosc=200\r\n",
        "[Main]\r\nSzerokosc=300\r\nWysokosc=200\r\n",
    };
    for (const QByteArray& bajty : pliki) {
        SCOPED_TRACE(bajty.toStdString());
        dir.write("CONFIG.INI", bajty);
        QWidget okno;
        okno.setGeometry(wEkranie());
        PrzechowalniaOkna(ini(), "Main").Przywroc(okno);
        EXPECT_EQ(okno.geometry(), wEkranie());
        EXPECT_FALSE(okno.windowState() & Qt::WindowMaximized);
    }
}

} // namespace
} // namespace kw
