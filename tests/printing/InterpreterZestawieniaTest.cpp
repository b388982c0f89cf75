/*
 * Checks the list-report interpreter by running template lines against a RecordingCanvas and
 * asserting the exact pixels, texts, pens and pages it records. One test also runs
 * DrukujZestawienie into a PDF, and one covers the progress wrapper over rows. Raport wires a
 * Lista of rows into ParametryZestawienia through callbacks, so the interpreter pulls each cell by
 * field code as it walks the rows. Its noweZadanie callback counts jobs and opens a canvas page.
 * Each test builds a fresh Raport and may change settings, margins, the filter or the canvas
 * before calling Wykonaj, then reads back the recorded operations.
 */
#include "printing/BladWzoru.h"
#include "printing/DrukarkaPdf.h"
#include "printing/DrukujZestawienie.h"
#include "printing/RecordingCanvas.h"
#include "printing/WierszeZPostepem.h"
#include "support/TempDir.h"
#include "support/ZapisPostepu.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kw {
namespace {

using Rodzaj = OperacjaRysowania::Rodzaj;
// No-break space, the thousands separator that totals accept in cells and write back in sums.
const QChar Nbsp(0x00A0);

// Rows of a name and an amount; WN1 and KWO give them.
struct Lista : WierszeZestawienia {
    // The index i marks the current row, so Wartosc reads wiersze.at(i), which throws once i is
    // past the end.
    std::vector<std::pair<QString, QString>> wiersze;
    std::size_t i = 0;
    void NaPoczatek() override { i = 0; }
    bool ZaKoncem() const override { return i >= wiersze.size(); }
    void Nastepny() override { ++i; }
    // Codes are compared upper-cased, so wn1 and kwo work too; any other code gives an empty
    // string.
    QString Wartosc(const QString& kod) const {
        if (kod.toUpper() == QLatin1String("WN1"))
            return wiersze.at(i).first;
        if (kod.toUpper() == QLatin1String("KWO"))
            return wiersze.at(i).second;
        return QString();
    }
};

struct Raport {
    Ustawienia u;
    RecordingCanvas canvas{600, 600};
    Lista lista;
    ParametryZestawienia p;
    // Starts at 1 for the first job and each noweZadanie call adds one, so a run that never asks
    // for a new job ends at 1.
    int zadania = 1;

    // The callbacks capture this, so a Raport must stay where it was built; tests reassign canvas
    // in place rather than replacing the Raport.
    Raport() {
        u.ForceNewPage = false;
        // With zero margins, template units map straight to pixels at 600 dpi.
        p.marginesGorny = p.marginesLewy = 0;
        p.wartosci = [this](const QString& kod) { return lista.Wartosc(kod); };
        p.noweZadanie = [this] {
            ++zadania;
            canvas.nowaStrona();
        };
    }
    void Wiersze(int n) {
        for (int i = 1; i <= n; ++i)
            lista.wiersze.emplace_back(QStringLiteral("Firma %1").arg(i), QStringLiteral("1,00"));
    }
    // Builds a fresh interpreter on each call over the same canvas, so a second call adds to the
    // same recording.
    void Wykonaj(const QStringList& linie) {
        InterpreterZestawienia(canvas, u, lista, p, QStringLiteral("/tmp/Lista.zsk"))
            .Wykonaj(linie);
    }
    std::vector<OperacjaRysowania> Teksty() const { return canvas.operacje(Rodzaj::TekstWRamce); }
    // Returns the first text operation with exactly this text; a miss records a non-fatal failure
    // and returns a default operation, so later checks still run.
    OperacjaRysowania Tekst(const QString& t) const {
        for (const auto& op : Teksty())
            if (op.tekst == t)
                return op;
        ADD_FAILURE() << "no text " << t.toStdString();
        return {};
    }
    // Endpoints must match in order, so a line recorded from b to a does not count.
    bool Linia(QPoint a, QPoint b) const {
        for (const auto& op : canvas.operacje(Rodzaj::Linia))
            if (op.p1 == a && op.p2 == b)
                return true;
        return false;
    }
};

// At 600 dpi one template unit is one pixel; x 100, y 200, rows 100 high.
const QString Tabela = QStringLiteral("PZC,100,200,ARI,10,100,0,"
                                      "LPO,300,R,Lp.,S,"
                                      "WN1,1200,L,Nazwa,N,"
                                      "KWO,400,r,Kwota przelewu,s");

// Columns start at x 100 and are 300, 1200 and 400 wide, so their edges fall at 400, 1600 and
// 2000; three rows of 100 under the header end at 700. A last field of S or s asks for a total and
// N does not.
TEST(InterpreterZestawienia, DrawsHeaderRowsAndTotalsAtTheirPixels) {
    Raport r;
    r.Wiersze(3);
    r.Wykonaj({Tabela});
    // Header: column edges and the outline, 200 high.
    EXPECT_TRUE(r.Linia({400, 200}, {400, 400}));
    EXPECT_TRUE(r.Linia({1600, 200}, {1600, 400}));
    EXPECT_TRUE(r.Linia({100, 400}, {2000, 400}));
    // A title that fits is centred halfway down; its clip starts 10 lower.
    const auto lp = r.Tekst(QStringLiteral("Lp."));
    EXPECT_EQ(lp.p1, QPoint(235, 250));
    EXPECT_EQ(lp.ramka, QRect(QPoint(235, 260), QPoint(394, 394)));
    EXPECT_TRUE(lp.czcionka.pogrubiona);
    // Rows: numbers right-aligned with a 10-pixel gap, names 10 in from the left.
    const auto jeden = r.Tekst(QStringLiteral("1"));
    // Row 1 spans y 400 to 500, and its number's frame ends at 399, right against the column edge
    // at 400.
    EXPECT_EQ(jeden.p1, QPoint(380, 410));
    EXPECT_EQ(jeden.ramka, QRect(QPoint(380, 410), QPoint(399, 499)));
    EXPECT_FALSE(jeden.czcionka.pogrubiona);
    EXPECT_EQ(r.Tekst(QStringLiteral("Firma 3")).p1, QPoint(410, 610));
    EXPECT_TRUE(r.Linia({100, 600}, {100, 700}));
    EXPECT_EQ(r.Tekst(QStringLiteral("Firma 3")).pioro.szerokosc, 4);
    // Totals box right under the last row; LPO sums 1 + 2 + 3.
    EXPECT_TRUE(r.Linia({100, 900}, {2000, 900}));
    // The totals box spans 700 to 900, with its texts 60 below its top and 50 in from the column's
    // right edge: 400 − 50 = 350 for LPO, and 2000 − 50 for KWO, which adds three rows of 1,00.
    const auto suma = r.Tekst(QStringLiteral("6,00"));
    EXPECT_EQ(suma.p1, QPoint(350, 760));
    EXPECT_EQ(suma.ramka.bottom(), 899);
    EXPECT_EQ(r.Tekst(QStringLiteral("3,00")).p1, QPoint(2000 - 50, 760));
}

TEST(InterpreterZestawienia, TitleTooWideSplitsAtItsFirstSpace) {
    Raport r;
    r.Wykonaj({QStringLiteral("PZC,0,0,ARI,10,100,0,"
                              "WN1,100,L,Kwota przelewu,N,"
                              "WN1,100,L,Kontrahenci,N")});
    const auto pierwsza = r.Tekst(QStringLiteral("Kwota"));
    EXPECT_EQ(pierwsza.p1, QPoint(25, 10));
    EXPECT_EQ(pierwsza.ramka, QRect(QPoint(25, 10), QPoint(94, 99)));
    const auto druga = r.Tekst(QStringLiteral("przelewu"));
    EXPECT_EQ(druga.p1, QPoint(10, 110));
    EXPECT_EQ(druga.ramka, QRect(QPoint(10, 110), QPoint(94, 194)));
    const auto jedno = r.Tekst(QStringLiteral("Kontrahenci"));
    EXPECT_EQ(jedno.p1, QPoint(110, 60));
}

// Only a no-break space is taken as a thousands separator and only a comma as the decimal point.
// Any cell that does not parse counts as zero, so "1 234,50", "1.5", text and empty cells all
// total 0,00.
TEST(InterpreterZestawienia, TotalsTakeNumbersWithNoBreakSpacesAndADecimalComma) {
    // Each cell appears in two rows, so the total is twice its number.
    const struct {
        QString komorka;
        QString suma;
    } przypadki[] = {
        {QStringLiteral("1") + Nbsp + QStringLiteral("234,50"),
         QStringLiteral("2") + Nbsp + QStringLiteral("469,00")},
        {QStringLiteral("1 234,50"), QStringLiteral("0,00")},
        {QStringLiteral("12"), QStringLiteral("24,00")},
        {QStringLiteral("-0,25"), QStringLiteral("-0,50")},
        {QStringLiteral("1.5"), QStringLiteral("0,00")},
        {QStringLiteral("abc"), QStringLiteral("0,00")},
        {QString(), QStringLiteral("0,00")},
    };
    for (const auto& [komorka, suma] : przypadki) {
        Raport r;
        r.lista.wiersze = {{QStringLiteral("A"), komorka}, {QStringLiteral("B"), komorka}};
        r.Wykonaj({QStringLiteral("PZC,0,0,ARI,10,100,0,KWO,2000,L,Kwota,S")});
        // The total is the last text drawn, because the only column is KWO marked S.
        EXPECT_EQ(r.canvas.teksty().last(), suma) << komorka.toStdString();
    }
}

TEST(InterpreterZestawienia, LpoNumbersOnlyTheRowsThatPassTheFilter) {
    Raport r;
    r.Wiersze(4);
    // Rejects the row at index 1 (Firma 2), and the rows that remain are numbered 1, 2, 3 with no
    // gap.
    r.p.filtr = [&r] { return r.lista.i != 1; };
    r.Wykonaj({QStringLiteral("PZC,0,0,ARI,10,100,0,LPO,300,L,Lp.,N,WN1,600,L,Nazwa,N"),
               QStringLiteral("TEX,0,100000,600,100100,ARI,NOR,10,BLK,lpo")});
    // mid(2) drops the two header titles; the final "4" is what the TEX line's lpo field prints
    // below the table.
    EXPECT_EQ(r.canvas.teksty().mid(2),
              (QStringList{"1", "Firma 1", "2", "Firma 3", "3", "Firma 4", "4"}));
}

TEST(InterpreterZestawienia, RelativeHeightCountsFromTheEndOfTheTable) {
    Raport r;
    // 5 × 600 / 25.4 rounds to 118, which is where the header's top lands.
    r.p.marginesGorny = 5; // 118 pixels at 600 dpi
    r.Wiersze(2);
    r.Wykonaj({QStringLiteral("PZC,0,0,ARI,10,100,0,WN1,600,L,Nazwa,N"),
               QStringLiteral("TEX,0,100000,600,100050,ARI,NOR,10,BLK,\"Razem\""),
               QStringLiteral("LIN,0,100010,600,100010,SOL,2,BLK")});
    // Header at 118, two rows below it; the totals box begins at 518 and the gap of 200 is
    // counted from its top.
    const int koniec = 518 + 200;
    // Header 118 to 318, two rows to 518, plus the gap of 200 gives 718; a y of 100000 or more is
    // an offset past that point, moved down by the top margin once more, so 100000 gives 836 and
    // 100010 gives 846.
    EXPECT_EQ(r.Tekst(QStringLiteral("Razem")).p1, QPoint(0, koniec + 118));
    // The text box is 50 high and its bottom pixel is inclusive, so the bottom is 836 + 49.
    EXPECT_EQ(r.Tekst(QStringLiteral("Razem")).ramka.bottom(), koniec + 118 + 49);
    EXPECT_TRUE(r.Linia({0, koniec + 128}, {600, koniec + 128}));
}

TEST(InterpreterZestawienia, TextLinesAndColours) {
    Raport r;
    r.lista.wiersze = {{QStringLiteral("Jan"), QString()}};
    // TXP aligns right in its box from 100 to 500, so "Prawo" starts at 450; a text wider than its
    // box starts at the box's left edge instead.
    r.Wykonaj({QStringLiteral("TXP,100,0,500,100,TIM,BOL,12,RED,\"Prawo\""),
               QStringLiteral("TXP,100,200,130,300,ARI,NOR,10,BLK,\"Za szeroki\""),
               QStringLiteral("tex,0,400,500,500,ari,nor,10,red,wn1"),
               QStringLiteral(" TEX,0,0,10,10,ARI,NOR,10,BLK,\"nie\""),
               QStringLiteral("REC,10,20,30,40,DAS,6,BLU")});
    EXPECT_EQ(r.Tekst(QStringLiteral("Prawo")).p1, QPoint(450, 0));
    EXPECT_EQ(r.Tekst(QStringLiteral("Prawo")).czcionka.nazwa, QStringLiteral("Times New Roman"));
    EXPECT_EQ(r.Tekst(QStringLiteral("Za szeroki")).p1, QPoint(100, 200));
    // Lower-case commands, fonts, colours and field codes are accepted. Without DrukujKolor every
    // colour prints black.
    EXPECT_EQ(r.Tekst(QStringLiteral("Jan")).czcionka.kolor, QColor(Qt::black));
    // A line with a leading space is not executed, so "nie" is never drawn.
    EXPECT_FALSE(r.canvas.teksty().contains(QStringLiteral("nie")));
    // The rectangle is recorded as four lines that go round from its first corner back to it,
    // dashed and 6 wide.
    const auto linie = r.canvas.operacje(Rodzaj::Linia);
    ASSERT_EQ(linie.size(), 4u);
    EXPECT_EQ(linie[0].p1, QPoint(10, 20));
    EXPECT_EQ(linie[1].p2, QPoint(30, 40));
    EXPECT_EQ(linie[3].p2, QPoint(10, 20));
    EXPECT_EQ(linie[0].pioro.szerokosc, 6);
    EXPECT_EQ(linie[0].pioro.styl, StylLinii::Kreskowa);
    EXPECT_EQ(linie[0].pioro.kolor, QColor(Qt::black));

    Raport kolorowy;
    // With colour on, RED and GRE map to (255, 0, 0) and (0, 128, 0), and an unknown name such as
    // XXX falls back to black.
    kolorowy.u.DrukujKolor = true;
    kolorowy.Wykonaj({QStringLiteral("TEX,0,0,500,100,ARI,NOR,10,RED,\"A\""),
                      QStringLiteral("LIN,0,0,10,10,SOL,1,GRE"),
                      QStringLiteral("TEX,0,0,500,100,ARI,NOR,10,XXX,\"B\"")});
    EXPECT_EQ(kolorowy.Tekst(QStringLiteral("A")).czcionka.kolor, QColor(255, 0, 0));
    EXPECT_EQ(kolorowy.Tekst(QStringLiteral("B")).czcionka.kolor, QColor(Qt::black));
    EXPECT_EQ(kolorowy.canvas.operacje(Rodzaj::Linia).at(0).pioro.kolor, QColor(0, 128, 0));
}

TEST(InterpreterZestawienia, ChmTakesTheAddresseeMargins) {
    Raport r;
    r.u.AdrGornyMarg = 10;
    r.u.AdrLewyMarg = 20;
    // CHM moves later coordinates by the addressee margins: 20 × 600 / 25.4 ≈ 472 across and 10 ×
    // 600 / 25.4 ≈ 236 down.
    r.Wykonaj({QStringLiteral("CHM"), QStringLiteral("LIN,0,0,0,0,SOL,1,BLK")});
    EXPECT_EQ(r.canvas.operacje(Rodzaj::Linia).at(0).p1, QPoint(472, 236));
}

// A page 1000 high breaks once the current y passes 700: six rows fit under the header.
TEST(InterpreterZestawienia, PagesRepeatTheHeaderAndForceNewPageMakesAJobEach) {
    // Fourteen rows at six per page make three pages, with the header's title once on each; strona
    // counts pages from 1.
    for (const bool osobno : {false, true}) {
        Raport r;
        r.canvas = RecordingCanvas(600, 600, QSize(2000, 1000));
        r.u.ForceNewPage = osobno;
        r.Wiersze(14);
        r.Wykonaj({QStringLiteral("PZC,0,0,ARI,10,100,0,WN1,600,L,Nazwa,N")});
        EXPECT_EQ(r.canvas.liczbaStron(), 3);
        // Only ForceNewPage turns each page break into a noweZadanie call; either way the canvas
        // ends with three pages.
        EXPECT_EQ(r.zadania, osobno ? 3 : 1);
        EXPECT_TRUE(r.Linia({0, 800}, {600, 800})); // closing line of page 1
        const auto naglowek2 = r.Tekst(QStringLiteral("Nazwa"));
        EXPECT_EQ(r.canvas.teksty().count(QStringLiteral("Nazwa")), 3);
        EXPECT_EQ(naglowek2.strona, 1);
        const auto siodmy = r.Tekst(QStringLiteral("Firma 7"));
        EXPECT_EQ(siodmy.strona, 2);
        // Firma 7 opens page 2, and its text carries a pen 6 wide, against 4 for Firma 3 in the
        // first test.
        EXPECT_EQ(siodmy.p1, QPoint(10, 220));
        EXPECT_EQ(siodmy.pioro.szerokosc, 6);
        EXPECT_EQ(r.Tekst(QStringLiteral("Firma 14")).strona, 3);
    }
}

TEST(InterpreterZestawienia, PodBreaksOnlyWhenTheHeightIsNotLeft) {
    // From y 0 on a page 1000 high, POD with 100 keeps the text on page 1, while 701 forces a
    // second page.
    for (const auto& [wysokosc, strony] : {std::pair{100, 1}, std::pair{701, 2}}) {
        Raport r;
        r.canvas = RecordingCanvas(600, 600, QSize(2000, 1000));
        r.p.marginesLewy = 50;
        r.Wykonaj({QStringLiteral("POD,%1").arg(wysokosc),
                   QStringLiteral("TEX,0,0,500,100,ARI,NOR,10,BLK,\"A\"")});
        EXPECT_EQ(r.canvas.liczbaStron(), strony) << wysokosc;
    }
}

TEST(InterpreterZestawienia, WrongNumberIsFoundBeforeAnythingIsPrinted) {
    test::TempProgramDir katalog(false);
    katalog.write(QStringLiteral("Lista.zsk"),
                  "TEX,0,0,500,100,ARI,NOR,10,BLK,\"A\"\r\nPZC,0,0,ARI,10,100,0,WN1,6x0,L,N,N\r\n");
    const QString wzor = katalog.file(QStringLiteral("Lista.zsk"));
    Raport r;
    const QString pdf = katalog.file(QStringLiteral("lista.pdf"));
    DrukarkaPdf drukarka(pdf);
    try {
        DrukujZestawienie(wzor, r.lista, r.p, r.u, drukarka);
        FAIL() << "no error";
    } catch (const BladWzoru& b) {
        EXPECT_EQ(b.tekst(), QStringLiteral("Błąd w pliku formularza \"Lista.zsk\", wiersz 2, pole "
                                            "8: \"6x0\" nie jest liczbą całkowitą."));
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

// A long list tells how far it got every two hundred rows, counting them in the label.
TEST(WierszeZPostepem, ReportTheRowsAsTheyGo) {
    // For 450 rows the label reports at 0, 200 and 400, three steps in all, each carrying the
    // count after an en dash.
    Lista lista;
    lista.wiersze.assign(450, {QStringLiteral("A"), QStringLiteral("1")});
    test::ZapisPostepu postep;
    WierszeZPostepem wiersze(lista, postep, QStringLiteral("Drukowanie"));
    int n = 0;
    for (wiersze.NaPoczatek(); !wiersze.ZaKoncem(); wiersze.Nastepny())
        ++n;
    EXPECT_EQ(n, 450);
    EXPECT_EQ(postep.kroki, (std::vector<std::tuple<QString, int, int>>{
                                {QStringLiteral("Drukowanie – wierszy: 0"), 0, 0},
                                {QStringLiteral("Drukowanie – wierszy: 200"), 0, 0},
                                {QStringLiteral("Drukowanie – wierszy: 400"), 0, 0}}));
}

} // namespace
} // namespace kw
