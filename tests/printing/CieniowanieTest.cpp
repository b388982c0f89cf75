/*
 * Renders a shaded form at 100, 300 and 600 dpi into an image through `PainterCanvas` and inspects
 * single pixels. The form holds one row of 27 boxes filled with bold capitals and one empty row.
 * It checks two things at every resolution: no red box line is broken where character cells hang
 * below the bottom line, and the white fill of a shaded box stops at the box while the shade shows
 * just outside it.
 */
#include "printing/InterpreterWzoru.h"
#include "printing/PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace kw {
namespace {

const QRgb Czerwony = qRgb(255, 80, 64);
const QRgb Bialy = qRgb(255, 255, 255);
// The shade colour is taken from the same `KolorCieniowania` the drawing code uses, so the test
// follows it if it changes.
const QRgb Cien = KolorCieniowania.rgb();

// A shaded form with a row of boxes holding capitals whose character cells reach below the
// bottom line, and an empty row of boxes.
const QStringList Wzor{
    "RCW,0,0,3000,600,CLR,0,RED",
    "KRA,60,60,104,118,27,SOL,3,RED",
    "TXT,85,90,104,0,27,1,COU,BOL,11,\"ABCDEFGHIKLMNOPRSTUVWXYZ012\"",
    "KRA,60,300,104,118,27,SOL,3,RED",
};
// x of the first and the last vertical line of the 27-box row: 60 + 27 × 104 = 2868 template
// units.
constexpr int Lewo = 60, Prawo = 60 + 27 * 104;

struct Strona {
    int dpi;
    QImage obraz;

    explicit Strona(int rozdzielczosc)
        : dpi(rozdzielczosc), obraz(X(3000) + 1, X(600) + 1, QImage::Format_RGB32) {
        obraz.fill(Qt::white);
        Ustawienia u;
        u.Cieniowanie = true;
        u.DrukujKolor = true;
        QPainter painter(&obraz);
        PainterCanvas canvas(&painter, {dpi, dpi, dpi, obraz.size(), false});
        InterpreterWzoru(canvas, u, PolitykaWzoru::Wydruk(), {}, QStringLiteral("Kratki.wzo"))
            .Wykonaj(Wzor);
    }
    // Template units are 600 per inch and are rounded to the nearest pixel. For example, at 100
    // dpi X(60) = (6000 + 300) / 600 = 10 and X(178) = 18100 / 600 = 30.
    int X(int jednostki) const { return (jednostki * dpi + 300) / 600; }
    QRgb Piksel(int x, int y) const { return obraz.pixel(x, y); }
    // Pixels along a line that are not in the line's colour.
    int PrzerwyPoziome(int y, int od, int doX) const {
        int przerwy = 0;
        for (int x = od; x <= doX; ++x)
            przerwy += Piksel(x, y) != Czerwony;
        return przerwy;
    }
    int PrzerwyPionowe(int x, int od, int doY) const {
        int przerwy = 0;
        for (int y = od; y <= doY; ++y)
            przerwy += Piksel(x, y) != Czerwony;
        return przerwy;
    }
};

TEST(Cieniowanie, EveryBoxLineStaysWholeUnderTheCharacters) {
    for (const int dpi : {100, 300, 600}) {
        const Strona s(dpi);
        // Top and bottom of the first row: y 60 and 60 + 118, the box height.
        const int gora = s.X(60), dol = s.X(60 + 118);
        EXPECT_EQ(s.PrzerwyPoziome(gora, s.X(Lewo), s.X(Prawo)), 0) << dpi << " dpi, top";
        EXPECT_EQ(s.PrzerwyPoziome(dol, s.X(Lewo), s.X(Prawo)), 0) << dpi << " dpi, bottom";
        // A row of 27 boxes has 28 vertical lines, k = 0 to 27, each of which must be unbroken
        // from top to bottom.
        for (int k = 0; k <= 27; ++k) {
            EXPECT_EQ(s.PrzerwyPionowe(s.X(Lewo + k * 104), gora, dol), 0)
                << dpi << " dpi, line " << k;
        }
    }
}

TEST(Cieniowanie, WhiteFillCoversExactlyTheBoxes) {
    for (const int dpi : {100, 300, 600}) {
        const Strona s(dpi);
        // Middle scan line of the empty second row: it starts at 300 and is 118 high, so 300 + 59.
        const int srodek = s.X(300 + 59), lewo = s.X(Lewo), prawo = s.X(Prawo);
        // The loop stops at the first shaded pixel, so one wrong fill produces one failure, not
        // thousands.
        for (int x = lewo + 1; x < prawo; ++x) {
            EXPECT_NE(s.Piksel(x, srodek), Cien) << dpi << " dpi, x " << x;
            if (s.Piksel(x, srodek) == Cien)
                break;
        }
        // Stepping past the 3-unit line width plus two pixels lands just inside the outer boxes,
        // which must be white. The same step outward, to the left, right, above and below, must
        // land on shade.
        EXPECT_EQ(s.Piksel(lewo + s.X(3) + 2, srodek), Bialy) << dpi << " dpi";
        EXPECT_EQ(s.Piksel(prawo - s.X(3) - 2, srodek), Bialy) << dpi << " dpi";
        EXPECT_EQ(s.Piksel(lewo - s.X(3) - 2, srodek), Cien) << dpi << " dpi";
        EXPECT_EQ(s.Piksel(prawo + s.X(3) + 2, srodek), Cien) << dpi << " dpi";
        EXPECT_EQ(s.Piksel(lewo + 10, s.X(300) - s.X(3) - 2), Cien) << dpi << " dpi";
        EXPECT_EQ(s.Piksel(lewo + 10, s.X(418) + s.X(3) + 2), Cien) << dpi << " dpi";
    }
}

} // namespace
} // namespace kw
