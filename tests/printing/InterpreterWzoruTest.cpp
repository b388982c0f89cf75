/*
 * Unit tests of the template interpreter and its helpers. `LiczbaWzoru` reads integers,
 * `PodzielNaPola`, `Pole` and `KodKomendy` split a line, `PodzielNaWyrazy` breaks text at words,
 * and `InterpreterWzoru` executes lines onto a `RecordingCanvas`. `Przebieg` bundles the settings,
 * a 600 dpi canvas and the list of reported cuts. A test adjusts `u` or replaces the canvas, then
 * calls `Wykonaj`, which builds a new interpreter for that call. The tests pin down unit
 * conversion and rounding, what each command draws, which state carries from one command to the
 * next, form selection on four-form pages, error messages and the preview policy.
 */
#include "printing/InterpreterWzoru.h"
#include "printing/BladWzoru.h"
#include "printing/LamanieWierszy.h"
#include "printing/PolaWzoru.h"
#include "printing/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using Rodzaj = OperacjaRysowania::Rodzaj;

struct Przebieg {
    Ustawienia u;
    RecordingCanvas canvas{600, 600};
    // Every cut that the interpreter reports through `ZglaszajObciecia` during `Wykonaj` is
    // appended here.
    std::vector<ObcietePole> obciete;

    // Markers are on, so ZNA draws unless a test turns them off.
    Przebieg() { u.DrukujZnaczniki = true; }

    void Wykonaj(const QStringList& linie, PolitykaWzoru p = PolitykaWzoru::Wydruk()) {
        // Only WN1, in any case, has a value. Every other code yields an empty string.
        const WartosciPol wartosci = [](const QString& kod) {
            return kod.toUpper() == QLatin1String("WN1") ? QStringLiteral("Jan Kowalski")
                                                         : QString();
        };
        // A new interpreter per call, so font, pen style and fill state never carry from one
        // `Wykonaj` to the next. Only the file name of the path shows up in error texts.
        InterpreterWzoru interpreter(canvas, u, p, wartosci, QStringLiteral("/tmp/Przelew.wzo"));
        interpreter.ZglaszajObciecia([this](const ObcietePole& o) { obciete.push_back(o); });
        interpreter.Wykonaj(linie);
    }
    std::vector<OperacjaRysowania> Linie() const { return canvas.operacje(Rodzaj::Linia); }
    OperacjaRysowania PierwszyTekst() const { return canvas.operacje(Rodzaj::TekstWRamce).at(0); }
};

TEST(LiczbaWzoru, ReadsIntegersAsTemplatesWriteThem) {
    // Leading spaces, a sign and a "$" hex prefix are accepted. Trailing spaces, decimals, a space
    // after the sign, a lone sign, values outside the int range and a letter O are not. The full
    // range from -2147483648 to 2147483647 is read.
    const std::vector<std::pair<QString, std::optional<int>>> przypadki{
        {"12", 12},
        {"   12", 12},
        {"-5", -5},
        {"+5", 5},
        {"$1F", 31},
        {"-$10", -16},
        {"12 ", std::nullopt},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"- 5", std::nullopt},
        {"+", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1O", std::nullopt},
    };
    for (const auto& [tekst, oczekiwana] : przypadki)
        EXPECT_EQ(LiczbaWzoru(tekst), oczekiwana) << tekst.toStdString();
}

TEST(PolaWzoru, SplitsAtEveryCommaAndPadsMissingFields) {
    // Every comma splits, even after an unclosed quote, so this line gives 4 fields. `Pole`
    // returns an empty string past the end.
    const QStringList pola = PodzielNaPola(QStringLiteral("tex,1,,\"a"));
    EXPECT_EQ(pola.size(), 4);
    EXPECT_EQ(Pole(pola, 2), QString());
    EXPECT_EQ(Pole(pola, 9), QString());
    EXPECT_EQ(KodKomendy(QStringLiteral("tex,1")), QStringLiteral("TEX"));
    // `KodKomendy` upper-cases the first field but keeps a leading space, which is why such a line
    // is no command.
    EXPECT_EQ(KodKomendy(QStringLiteral(" TEX,1")), QStringLiteral(" TEX"));
}

TEST(InterpreterWzoru, ConvertsEachAxisWithItsOwnResolution) {
    Przebieg p;
    // 600 dpi across and 300 dpi down: the y of 600 units becomes 300 pixels.
    p.canvas = RecordingCanvas(600, 300);
    p.Wykonaj({"TEX,600,600,1200,900,ARI,NOR,10,BLK,\"A\""});
    EXPECT_EQ(p.PierwszyTekst().p1, QPoint(600, 300));
    // The third and fourth fields are the far corner (1200, 900 → 1200, 450 pixels), and the frame
    // stops one pixel before it.
    EXPECT_EQ(p.PierwszyTekst().ramka, QRect(QPoint(600, 300), QPoint(1199, 449)));
}

TEST(InterpreterWzoru, MarginsInWholeMillimetresRoundHalfToEven) {
    Przebieg p;
    p.canvas = RecordingCanvas(600, 300);
    // 10 mm is 236.2 pixels at 600 dpi and 118.1 at 300 dpi.
    p.u.MarginesLewy = 10;
    p.u.MarginesGorny = 10;
    p.Wykonaj({"LIN,0,0,0,0,SOL,1,BLK"});
    EXPECT_EQ(p.Linie().at(0).p1, QPoint(236, 118));
}

TEST(InterpreterWzoru, QuotedLiteralIsCutAtTheComma) {
    Przebieg p;
    // A literal may not contain a comma: the text ends at the first comma and the quote is
    // dropped, leaving "Krakó".
    p.Wykonaj({"TEX,0,0,100,100,ARI,NOR,10,BLK,\"Kraków, ul. X\""});
    EXPECT_EQ(p.canvas.teksty(), QStringList{"Krakó"});
}

TEST(InterpreterWzoru, LowerCaseLineDrawsAsItsUpperCaseForm) {
    Przebieg gorne, dolne;
    gorne.u.DrukujKolor = dolne.u.DrukujKolor = true;
    // Command, font, style, colour and field codes written in lower case must give exactly what
    // upper case gives.
    gorne.Wykonaj({"TEX,10,20,300,400,TIM,BOL,12,RED,WN1"});
    dolne.Wykonaj({"tex,10,20,300,400,tim,bol,12,red,wn1"});
    const OperacjaRysowania a = gorne.PierwszyTekst(), b = dolne.PierwszyTekst();
    EXPECT_EQ(a.tekst, QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(a.tekst, b.tekst);
    EXPECT_EQ(a.czcionka, b.czcionka);
    EXPECT_EQ(a.czcionka.nazwa, QStringLiteral("Times New Roman"));
    EXPECT_TRUE(a.czcionka.pogrubiona);
    EXPECT_EQ(a.czcionka.kolor, QColor(255, 80, 64));
}

TEST(InterpreterWzoru, CodeAfterALeadingSpaceIsNoCommand) {
    Przebieg p;
    // After a leading space the line is not a command. Header text and empty lines draw nothing
    // either.
    p.Wykonaj({" TEX,0,0,10,10,ARI,NOR,10,BLK,\"A\"", "Przelew/wpłata", ""});
    EXPECT_TRUE(p.canvas.operacje().empty());
}

TEST(InterpreterWzoru, TxtFillsRowsAndDropsTheRest) {
    Przebieg p;
    // The fields are x, y, x step, y step, columns, rows, font, style, size and content. 10 × 2
    // boxes take the first 20 of 25 letters, and the second row starts at y 200 + 120.
    p.Wykonaj({"TXT,100,200,60,120,10,2,COU,NOR,10,\"ABCDEFGHIJKLMNOPQRSTUVWXY\""});
    const auto ops = p.canvas.operacje(Rodzaj::Tekst);
    ASSERT_EQ(ops.size(), 20u);
    EXPECT_EQ(ops[0].tekst, QStringLiteral("A"));
    EXPECT_EQ(ops[0].p1, QPoint(100, 200));
    EXPECT_EQ(ops[9].p1, QPoint(100 + 9 * 60, 200));
    EXPECT_EQ(ops[10].tekst, QStringLiteral("K"));
    EXPECT_EQ(ops[10].p1, QPoint(100, 320));
    EXPECT_EQ(ops[19].tekst, QStringLiteral("T"));
}

TEST(InterpreterWzoru, TxtConvertsEachOffsetSeparately) {
    Przebieg p;
    p.canvas = RecordingCanvas(100, 100);
    // 3 units are 0.5 pixel (rounds to 0), 6 units one pixel: offsets, not sums, are rounded.
    p.Wykonaj({"TXT,3,3,3,3,3,1,COU,NOR,10,\"ABC\""});
    const auto ops = p.canvas.operacje(Rodzaj::Tekst);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].p1, QPoint(0, 0));
    EXPECT_EQ(ops[1].p1, QPoint(0, 0));
    // Offsets are converted one by one: the third character sits at X(6) = 1, not 2 × X(3) = 0.
    EXPECT_EQ(ops[2].p1, QPoint(1, 0));
}

TEST(LamanieWierszy, BreaksAtWordBoundariesAndTellsWhetherAllFits) {
    // The cases show spaces collapsed, a break after a hyphen, and words longer than a row split
    // by characters. `calosc` is false whenever something is left over or there are no columns,
    // and an empty text fits.
    struct Przypadek {
        QString tekst;
        int kolumny, wiersze;
        QStringList oczekiwane;
        bool calosc;
    } przypadki[] = {
        {"ALA MA KOTA", 6, 2, {"ALA MA", "KOTA"}, true},
        {"ALA MA KOTA", 5, 3, {"ALA", "MA", "KOTA"}, true},
        {"  ALA   MA  ", 3, 2, {"ALA", "MA"}, true},
        {"PRODUKCYJNO-HANDLOWE", 15, 2, {"PRODUKCYJNO-", "HANDLOWE"}, true},
        {"ABCDEFGH", 4, 2, {"ABCD", "EFGH"}, true},
        {"WĘGRZYNOWSKA", 5, 3, {"WĘGRZ", "YNOWS", "KA"}, true},
        {"ABC DEFG", 3, 2, {"ABC", "DEF"}, false},
        {"SPÓŁKA Z O.O.", 6, 1, {"SPÓŁKA"}, false},
        {"", 5, 2, {}, true},
        {"AB", 0, 2, {}, false},
    };
    for (const Przypadek& c : przypadki) {
        const Lamanie l = PodzielNaWyrazy(c.tekst, c.kolumny, c.wiersze);
        EXPECT_EQ(l.wiersze, c.oczekiwane) << c.tekst.toStdString();
        EXPECT_EQ(l.calosc, c.calosc) << c.tekst.toStdString();
    }
}

TEST(InterpreterWzoru, TxtInWordModeStartsEachRowAtItsFirstBox) {
    Przebieg p;
    // The trailing "wyr" turns on word mode. "ALA MA" fills boxes 0–5, with the space recorded as
    // a character, so "KOTA" would not fit in the 8 columns and starts the second row at box 0.
    p.Wykonaj({"TXT,100,200,60,120,8,2,COU,NOR,10,\"ALA MA KOTA\",wyr"});
    const auto ops = p.canvas.operacje(Rodzaj::Tekst);
    ASSERT_EQ(ops.size(), 10u);
    EXPECT_EQ(ops[5].tekst, QStringLiteral("A"));
    EXPECT_EQ(ops[5].p1, QPoint(100 + 5 * 60, 200));
    EXPECT_EQ(ops[6].tekst, QStringLiteral("K"));
    EXPECT_EQ(ops[6].p1, QPoint(100, 320));
}

// The value of WN1 is "Jan Kowalski"; a recorded character is ten pixels wide.
TEST(InterpreterWzoru, FieldsThatDoNotFitAreReportedWithWhatIsDrawn) {
    // Each character is 10 pixels here. Character mode 5 × 2 cuts to "Jan K" and "owals". Word
    // mode with 6 columns keeps "Jan" and "Kowals". A 60-pixel TEX holds six characters. The code
    // is reported as written, case included. Texts that fit (8 × 2 in word mode, exactly 12 × 1, a
    // 120-pixel TEX) and quoted literals, even cut ones, are never reported.
    struct Przypadek {
        QString linia;
        QString kod;
        QStringList wydrukowane;
    } przypadki[] = {
        {"TXT,0,0,10,10,5,2,COU,NOR,10,WN1", "WN1", {"Jan K", "owals"}},
        {"TXT,0,0,10,10,6,2,COU,NOR,10,wn1,WYR", "wn1", {"Jan", "Kowals"}},
        {"TEX,0,0,60,100,ARI,NOR,10,BLK,WN1", "WN1", {"Jan Ko"}},
        {"TXT,0,0,10,10,8,2,COU,NOR,10,WN1,WYR", {}, {}},
        {"TXT,0,0,10,10,12,1,COU,NOR,10,WN1", {}, {}},
        {"TXT,0,0,10,10,3,1,COU,NOR,10,\"Jan Kowalski\"", {}, {}},
        {"TEX,0,0,120,100,ARI,NOR,10,BLK,WN1", {}, {}},
        {"TEX,0,0,60,100,ARI,NOR,10,BLK,\"Jan Kowalski\"", {}, {}},
    };
    for (const Przypadek& c : przypadki) {
        Przebieg p;
        p.Wykonaj({c.linia});
        if (c.kod.isEmpty()) {
            EXPECT_TRUE(p.obciete.empty()) << c.linia.toStdString();
            continue;
        }
        ASSERT_EQ(p.obciete.size(), 1u) << c.linia.toStdString();
        EXPECT_EQ(p.obciete[0].kod, c.kod);
        EXPECT_EQ(p.obciete[0].wydrukowane, c.wydrukowane) << c.linia.toStdString();
    }
}

TEST(InterpreterWzoru, NonPositiveCountsDrawNothing) {
    Przebieg p;
    // Zero columns, negative rows, a negative KRA count and a negative ZNA count all draw nothing.
    p.Wykonaj({"TXT,0,0,10,10,0,2,COU,NOR,10,\"AB\"", "TXT,0,0,10,10,2,-1,COU,NOR,10,\"AB\"",
               "KRA,0,0,10,10,-3,SOL,1,BLK", "ZNA,0,0,10,1,10,-2,BLK"});
    EXPECT_TRUE(p.canvas.operacje(Rodzaj::Tekst).empty());
    EXPECT_TRUE(p.Linie().empty());
}

TEST(InterpreterWzoru, KraWithNoCellsDrawsZeroLengthLinesAndOneVertical) {
    Przebieg p;
    // With 0 cells, top and bottom shrink to points at x = 100 (width 0 × 50), and only the single
    // vertical from y 200 to 280 remains.
    p.Wykonaj({"KRA,100,200,50,80,0,SOL,1,BLK"});
    const auto linie = p.Linie();
    ASSERT_EQ(linie.size(), 3u);
    EXPECT_EQ(linie[0].p1, QPoint(100, 200));
    EXPECT_EQ(linie[0].p2, QPoint(100, 200));
    EXPECT_EQ(linie[1].p1, QPoint(100, 280));
    EXPECT_EQ(linie[1].p2, QPoint(100, 280));
    EXPECT_EQ(linie[2].p1, QPoint(100, 200));
    EXPECT_EQ(linie[2].p2, QPoint(100, 280));
}

TEST(InterpreterWzoru, KraDrawsTopBottomAndCellsPlusOneVerticals) {
    Przebieg p;
    p.canvas = RecordingCanvas(100, 100);
    // At 100 dpi the row is 300 units, or 50 pixels. Lines come top, bottom, then verticals k =
    // 0..3, so [3] and [4] are at 100 and 200 units. A 6-unit pen becomes 1 pixel.
    p.Wykonaj({"KRA,0,0,100,120,3,SOL,6,BLK"});
    const auto linie = p.Linie();
    ASSERT_EQ(linie.size(), 6u);
    EXPECT_EQ(linie[0].p2, QPoint(50, 0)); // Round(300 / 6) = 50
    EXPECT_EQ(linie[3].p1, QPoint(17, 0)); // Round(100 / 6) = 17
    EXPECT_EQ(linie[4].p1, QPoint(33, 0)); // Round(200 / 6) = 33
    EXPECT_EQ(linie[1].p1.y(), 20);
    EXPECT_EQ(linie[0].pioro.szerokosc, 1);
}

TEST(InterpreterWzoru, ShadedKraFillsItsBoxesWhiteAndLeavesTheStateAsItWas) {
    Przebieg p;
    p.canvas = RecordingCanvas(100, 100);
    p.u.Cieniowanie = true;
    // The shaded KRA's white fill starts one pixel in from the corner, has no outline and ends
    // where the lines end. The dashed style set by LIN survives the unmatched "XXX", and the fill
    // does not leak into the following TEX.
    p.Wykonaj({"LIN,0,0,1,1,DAS,1,BLK", "KRA,0,0,100,120,3,XXX,6,BLK",
               "TEX,0,0,100,100,ARI,NOR,10,BLK,\"A\""});
    const auto prostokaty = p.canvas.operacje(Rodzaj::Prostokat);
    ASSERT_EQ(prostokaty.size(), 1u);
    EXPECT_EQ(prostokaty[0].p1, QPoint(1, 1));
    EXPECT_EQ(prostokaty[0].p2, QPoint(50, 20)); // Round(300 / 6): where the lines end
    EXPECT_EQ(prostokaty[0].pioro.styl, StylLinii::Brak);
    EXPECT_EQ(prostokaty[0].wypelnienie, QColor(Qt::white));
    EXPECT_EQ(p.Linie().back().pioro.styl, StylLinii::Kreskowa);
    EXPECT_EQ(p.PierwszyTekst().wypelnienie, std::nullopt);
}

TEST(InterpreterWzoru, FillDecidesWhetherTextIsOpaque) {
    Przebieg p;
    p.u.Cieniowanie = true;
    // RCW's rectangle and the TEX after it use the shade colour. TXT characters are never opaque.
    // REC ends the fill, so the last TEX is transparent.
    p.Wykonaj({"RCW,0,0,100,100,SOL,1,BLK", "TEX,0,0,100,100,ARI,NOR,10,BLK,\"A\"",
               "TXT,0,0,10,10,1,1,ARI,NOR,10,\"B\"", "REC,0,0,100,100,SOL,1,BLK",
               "TEX,0,0,100,100,ARI,NOR,10,BLK,\"C\""});
    const auto ops = p.canvas.operacje();
    EXPECT_EQ(ops[0].wypelnienie, QColor(238, 209, 202));
    EXPECT_EQ(ops[1].wypelnienie, QColor(238, 209, 202));
    EXPECT_EQ(ops[2].wypelnienie, std::nullopt) << "a character never covers its box";
    EXPECT_EQ(ops[3].wypelnienie, std::nullopt);
    EXPECT_EQ(ops[4].wypelnienie, std::nullopt);
}

TEST(InterpreterWzoru, RcwIsIgnoredWithoutShading) {
    Przebieg p;
    // Without shading RCW draws nothing, not even its outline.
    p.Wykonaj({"RCW,0,0,100,100,SOL,1,BLK"});
    EXPECT_TRUE(p.canvas.operacje().empty());
}

TEST(InterpreterWzoru, LineStyleCarriesOverUntilACodeMatches) {
    struct Przypadek {
        const char* nazwa;
        bool cieniowanie;
        QStringList linie;
        StylLinii oczekiwany;
    };
    // An unknown style code keeps the previous style. ZNA leaves the style solid. CLR from REC
    // carries over as "none", while LIN ignores CLR.
    const std::vector<Przypadek> przypadki{
        {"shaded KRA keeps the previous style",
         true,
         {"LIN,0,0,1,1,DAS,1,BLK", "KRA,0,0,10,10,1,XXX,1,BLK"},
         StylLinii::Kreskowa},
        {"unshaded KRA keeps the previous style",
         false,
         {"LIN,0,0,1,1,DAS,1,BLK", "KRA,0,0,10,10,1,XXX,1,BLK"},
         StylLinii::Kreskowa},
        {"ZNA leaves solid",
         false,
         {"LIN,0,0,1,1,DOT,1,BLK", "ZNA,0,0,10,1,10,1,BLK", "LIN,0,0,1,1,XXX,1,BLK"},
         StylLinii::Ciagla},
        {"CLR of REC stays",
         false,
         {"REC,0,0,1,1,CLR,1,BLK", "LIN,0,0,1,1,XXX,1,BLK"},
         StylLinii::Brak},
        {"CLR means nothing to LIN",
         false,
         {"LIN,0,0,1,1,DDO,1,BLK", "LIN,0,0,1,1,clr,1,BLK"},
         StylLinii::KreskaKropka},
    };
    for (const Przypadek& c : przypadki) {
        Przebieg p;
        p.u.Cieniowanie = c.cieniowanie;
        p.Wykonaj(c.linie);
        EXPECT_EQ(p.Linie().back().pioro.styl, c.oczekiwany) << c.nazwa;
    }
}

TEST(InterpreterWzoru, ZnaOnlyWithMarkersAndWidthWithoutLineFactor) {
    Przebieg p;
    p.u.FaktorLinii = 20;
    // Fields are x, y, step, pen width, length, count and colour. There are three markers 50 apart
    // (x 100, 150, 200), each running 100 units up from y 500, plus one LIN.
    p.Wykonaj({"ZNA,100,500,50,6,100,3,BLK", "LIN,0,0,1,1,SOL,6,BLK"});
    const auto linie = p.Linie();
    ASSERT_EQ(linie.size(), 4u);
    EXPECT_EQ(linie[0].p1, QPoint(100, 500));
    EXPECT_EQ(linie[0].p2, QPoint(100, 400));
    EXPECT_EQ(linie[2].p1, QPoint(200, 500));
    // Marker width ignores `FaktorLinii`, while the LIN width of 6 becomes 6 × 20 / 10 = 12.
    EXPECT_EQ(linie[0].pioro.szerokosc, 6);
    EXPECT_EQ(linie[3].pioro.szerokosc, 12);

    Przebieg bez;
    bez.u.DrukujZnaczniki = false;
    bez.Wykonaj({"ZNA,100,500,50,6,100,3,BLK"});
    EXPECT_TRUE(bez.Linie().empty());
}

TEST(InterpreterWzoru, LineFactorRoundsHalfToEven) {
    Przebieg p;
    p.u.FaktorLinii = 15;
    // The width is multiplied by the factor over ten and rounded half to even.
    p.Wykonaj({"LIN,0,0,1,1,SOL,5,BLK", "LIN,0,0,1,1,SOL,3,BLK"});
    EXPECT_EQ(p.Linie()[0].pioro.szerokosc, 8); // 7.5 → 8
    EXPECT_EQ(p.Linie()[1].pioro.szerokosc, 4); // 4.5 → 4
}

TEST(InterpreterWzoru, ColourCodesFollowTheColourSettings) {
    struct Przypadek {
        const char* kod;
        bool kolor, czerwony, tekst;
        QColor oczekiwany;
    };
    const QColor czarny(0, 0, 0), czerwony(255, 80, 64), jasnyCzerwony(255, 224, 224),
        jasnySzary(221, 221, 221);
    // Without colour everything is black, except that light text colours stay (LGE gives light
    // grey). `TylkoCzerwony` turns blue into red and light yellow into light red. Light codes on a
    // line, and unknown codes, give black.
    const std::vector<Przypadek> przypadki{
        {"BLU", true, false, true, QColor(0, 0, 255)},
        {"BLU", true, true, true, czerwony},
        {"BLU", false, false, true, czarny},
        {"BLU", false, true, true, czarny},
        {"BLK", true, true, true, czarny},
        {"GRE", true, false, false, QColor(0, 128, 0)},
        {"RED", false, false, false, czarny},
        {"LYE", true, false, true, QColor(255, 255, 160)},
        {"LYE", true, true, true, jasnyCzerwony},
        {"LGE", false, false, true, jasnySzary},
        {"LRE", true, false, false, czarny},
        {"XYZ", true, false, true, czarny},
    };
    for (const Przypadek& c : przypadki) {
        Przebieg p;
        p.u.DrukujKolor = c.kolor;
        p.u.TylkoCzerwony = c.czerwony;
        const QString kod = QString::fromLatin1(c.kod);
        p.Wykonaj(
            {c.tekst ? "TEX,0,0,10,10,ARI,NOR,10," + kod + ",\"A\"" : "LIN,0,0,1,1,SOL,1," + kod});
        const OperacjaRysowania op = p.canvas.operacje().at(0);
        EXPECT_EQ(c.tekst ? op.czcionka.kolor : op.pioro.kolor, c.oczekiwany)
            << c.kod << " kolor=" << c.kolor << " czerwony=" << c.czerwony;
    }
}

TEST(InterpreterWzoru, ColourIsResetToBlackAfterEachCommand) {
    Przebieg p;
    p.u.DrukujKolor = true;
    // Colour is not kept: the TXT after a red TEX draws black, and so does a LIN with an unknown
    // code after a red LIN.
    p.Wykonaj({"TEX,0,0,10,10,ARI,NOR,10,RED,\"A\"", "TXT,0,0,10,10,1,1,ARI,NOR,10,\"B\"",
               "LIN,0,0,1,1,SOL,1,RED", "LIN,0,0,1,1,SOL,1,XXX"});
    EXPECT_EQ(p.canvas.operacje(Rodzaj::Tekst).at(0).czcionka.kolor, QColor(Qt::black));
    EXPECT_EQ(p.Linie().at(1).pioro.kolor, QColor(Qt::black));
}

TEST(InterpreterWzoru, FontCodesThatMatchNothingKeepTheLastFont) {
    Przebieg p;
    // Unknown font and style codes keep Courier New italic from the previous command, but the size
    // of 8 still applies.
    p.Wykonaj({"TEX,0,0,10,10,COU,ITA,14,BLK,\"A\"", "TEX,0,0,10,10,XXX,YYY,8,BLK,\"B\""});
    const auto ops = p.canvas.operacje(Rodzaj::TekstWRamce);
    EXPECT_EQ(ops[1].czcionka.nazwa, QStringLiteral("Courier New"));
    EXPECT_TRUE(ops[1].czcionka.kursywa);
    EXPECT_EQ(ops[1].czcionka.rozmiar, 8);
}

TEST(InterpreterWzoru, BlockShiftOnlyWithSmallerSpacing) {
    for (const bool mniejszy : {false, true}) {
        Przebieg p;
        p.u.MniejszyOdstepBR = mniejszy;
        // Lines between N_B and N_E move down 35 pixels, and only with `MniejszyOdstepBR`. Lines
        // outside the block never move.
        p.Wykonaj({"LIN,0,100,0,100,SOL,1,BLK", "N_B", "LIN,0,100,0,100,SOL,1,BLK", "N_E",
                   "LIN,0,100,0,100,SOL,1,BLK"});
        const auto linie = p.Linie();
        EXPECT_EQ(linie[0].p1.y(), 100);
        EXPECT_EQ(linie[1].p1.y(), mniejszy ? 135 : 100);
        EXPECT_EQ(linie[2].p1.y(), 100);
    }
}

TEST(InterpreterWzoru, ChmSwitchesToTheAddresseeMargins) {
    Przebieg p;
    // At 254 dpi one millimetre is exactly 10 pixels. After CHM the addressee margins of 70 and 50
    // mm replace the 5 mm margins.
    p.canvas = RecordingCanvas(254, 254);
    p.u.MarginesLewy = 5;
    p.u.MarginesGorny = 5;
    p.u.AdrLewyMarg = 70;
    p.u.AdrGornyMarg = 50;
    p.Wykonaj({"LIN,0,0,0,0,SOL,1,BLK", "chm", "LIN,0,0,0,0,SOL,1,BLK"});
    EXPECT_EQ(p.Linie()[0].p1, QPoint(50, 50));
    EXPECT_EQ(p.Linie()[1].p1, QPoint(700, 500));
}

// A page of four forms, then a second page.
const QStringList CzteryFormularze{"Opis",
                                   "",
                                   "",
                                   "KOD",
                                   "TEX,0,0,10,10,ARI,NOR,10,BLK,\"UL\"",
                                   "EOK",
                                   "TEX,0,0,10,10,ARI,NOR,10,BLK,\"UR\"",
                                   "EOF",
                                   "TEX,0,0,10,10,ARI,NOR,10,BLK,\"LL\"",
                                   "EOK",
                                   "TEX,0,0,10,10,ARI,NOR,10,BLK,\"LR\"",
                                   "EOP",
                                   "TEX,0,0,10,10,ARI,NOR,10,BLK,\"P2\""};

TEST(InterpreterWzoru, FormSelectionOnAFourFormPage) {
    struct Przypadek {
        const char* nazwa;
        bool dwie, gorne, jeden, lewy, jednaStrona;
        QStringList teksty;
        int strony;
    };
    // EOK separates left from right, EOF upper from lower, and EOP starts the next page.
    // `DrukujTylkoJeden` has effect only together with `DrukujTylkoDwie`. Page two is drawn only
    // when the lower right form is selected. `DrukujJednaStrona` stops at the first EOP.
    const std::vector<Przypadek> przypadki{
        {"all", false, true, false, true, false, {"UL", "UR", "LL", "LR", "P2"}, 2},
        {"first page only", false, true, false, true, true, {"UL", "UR", "LL", "LR"}, 1},
        {"one flag alone does nothing",
         false,
         false,
         true,
         false,
         false,
         {"UL", "UR", "LL", "LR", "P2"},
         2},
        {"upper pair", true, true, false, true, false, {"UL", "UR"}, 1},
        {"lower pair", true, false, false, true, false, {"LL", "LR", "P2"}, 2},
        {"upper left", true, true, true, true, false, {"UL"}, 1},
        {"upper right", true, true, true, false, false, {"UR"}, 1},
        {"lower left", true, false, true, true, false, {"LL"}, 1},
        {"lower right", true, false, true, false, false, {"LR", "P2"}, 2},
    };
    for (const Przypadek& c : przypadki) {
        Przebieg p;
        p.u.DrukujTylkoDwie = c.dwie;
        p.u.DrukujTylkoGorne = c.gorne;
        p.u.DrukujTylkoJeden = c.jeden;
        p.u.DrukujTylkoLewy = c.lewy;
        p.u.DrukujJednaStrona = c.jednaStrona;
        p.Wykonaj(CzteryFormularze);
        EXPECT_EQ(p.canvas.teksty(), c.teksty) << c.nazwa;
        EXPECT_EQ(p.canvas.liczbaStron(), c.strony) << c.nazwa;
    }
}

TEST(InterpreterWzoru, LowerPairWithoutEofLeavesOneEmptyPage) {
    Przebieg p;
    p.u.DrukujTylkoDwie = true;
    p.u.DrukujTylkoGorne = false;
    // With no EOF, everything before EOP counts as the upper pair, so choosing the lower pair
    // draws nothing and leaves one empty page.
    p.Wykonaj({"TEX,0,0,10,10,ARI,NOR,10,BLK,\"A\"", "EOP", "TEX,0,0,10,10,ARI,NOR,10,BLK,\"B\""});
    EXPECT_TRUE(p.canvas.operacje().empty());
    EXPECT_EQ(p.canvas.liczbaStron(), 1);
}

TEST(InterpreterWzoru, TrailingEopStartsAnEmptyLastPage) {
    Przebieg p;
    // An EOP at the very end still opens a new, empty page.
    p.Wykonaj({"TEX,0,0,10,10,ARI,NOR,10,BLK,\"A\"", "EOP"});
    EXPECT_EQ(p.canvas.liczbaStron(), 2);
}

TEST(InterpreterWzoru, NumberThatIsNoIntegerStopsAfterWhatWasDrawn) {
    Przebieg p;
    try {
        // "1O" holds a letter O. The first LIN is drawn, and the error stops everything after the
        // bad line.
        p.Wykonaj({"Opis", "LIN,0,0,1,1,SOL,1,BLK", "KRA,0,0,1O,10,3,SOL,1,BLK",
                   "LIN,0,0,1,1,SOL,1,BLK"});
        FAIL() << "no error";
    } catch (const BladWzoru& e) {
        // Lines are counted from 1 including the header line, and fields from 0 with the command
        // code as field 0. Only the file name of the path is shown.
        EXPECT_EQ(e.tekst(), QStringLiteral("Błąd w pliku formularza \"Przelew.wzo\", wiersz 3, "
                                            "pole 3: \"1O\" nie jest liczbą całkowitą."));
    }
    EXPECT_EQ(p.Linie().size(), 1u);
}

TEST(InterpreterWzoru, PreviewStopsAtTheFirstPageOrTheEosMark) {
    // Preview with true runs past EOS to the first EOP, preview with false stops at EOS, and
    // preview never opens a second page.
    const QStringList wzor{"TEX,0,0,10,10,ARI,NOR,10,BLK,\"A\"", "EOS",
                           "TEX,0,0,10,10,ARI,NOR,10,BLK,\"B\"", "EOP",
                           "TEX,0,0,10,10,ARI,NOR,10,BLK,\"C\""};
    Przebieg caly, czesc;
    caly.Wykonaj(wzor, PolitykaWzoru::Podglad(true));
    czesc.Wykonaj(wzor, PolitykaWzoru::Podglad(false));
    EXPECT_EQ(caly.canvas.teksty(), (QStringList{"A", "B"}));
    EXPECT_EQ(czesc.canvas.teksty(), QStringList{"A"});
    EXPECT_EQ(caly.canvas.liczbaStron(), 1);
}

TEST(InterpreterWzoru, PreviewHasItsOwnRules) {
    Przebieg p;
    p.u.MarginesLewy = 20;
    p.u.MniejszyOdstepBR = true;
    p.u.DrukujKolor = false;
    p.u.Cieniowanie = true;
    p.u.DrukujTylkoDwie = true;
    p.u.DrukujTylkoGorne = false;
    // Preview ignores EOK, EOF, N_B, CHM, margins and form selection, and shows red without colour
    // printing. It trims TEX content but not TXT, so the " \"Y\"" draws nothing.
    p.Wykonaj({"EOK", "EOF", "N_B", "CHM", "TEX,0,0,100,100,ARI,NOR,10,RED, \"X\" ",
               "TXT,0,0,10,10,1,1,ARI,NOR,10, \"Y\"", "LIN,0,0,1,1,DAS,1,BLK",
               "RCW,0,0,1,1,CLR,1,BLK", "REC,0,0,1,1,CLR,1,BLK"},
              PolitykaWzoru::Podglad(true));
    const auto ops = p.canvas.operacje();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].tekst, QStringLiteral("X"));
    EXPECT_EQ(ops[0].p1, QPoint(0, 0));
    EXPECT_EQ(ops[0].czcionka.kolor, QColor(255, 80, 64));
    // TXT content is not trimmed, so it is no literal and draws nothing.
    EXPECT_EQ(ops[1].rodzaj, Rodzaj::Linia);
    EXPECT_EQ(ops[2].pioro.styl, StylLinii::Kreskowa) << "RCW of the preview knows no CLR";
    EXPECT_EQ(ops[3].pioro.styl, StylLinii::Brak);
}

} // namespace
} // namespace kw
