/*
 * Checks the printed batch statement. RysujZestawienie lays out the header, one row per transfer,
 * the total and the signature on a recording canvas, in two copies side by side. The second copy
 * is shifted 2200 units right, with a vertical cut line between the copies. DrukujZestawienie
 * warns when payer accounts differ, and JedenRachunekDluznika decides whether they do.
 */
#include "batch/DrukowanieZestawienia.h"
#include "printing/DrukarkaPdf.h"
#include "printing/RecordingCanvas.h"
#include "support/ScriptedQuestions.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

using Rodzaj = OperacjaRysowania::Rodzaj;

NaglowekZestawienia naglowek() {
    NaglowekZestawienia n;
    n.data = QDate(2024, 3, 15);
    n.nazwa1 = "Jan Kowalski";
    n.nazwa2 = "Usługi";
    n.adres = "Długa 1";
    n.bank = "PKO";
    n.konto = "61 1090 1014 0000 0712 1981 2874";
    n.podsumowanie = "Razem: 1 przelew na kwotę 1 234,56 zł";
    return n;
}

RekordZbiorowki rekord(const QString& rodzaj = "WZO") {
    RekordZbiorowki r;
    r.TYP_WYDRUK = rodzaj;
    r.KWOTA = Kwota::zGroszy(123456);
    r.NAZWAW1 = "Zet";
    r.KONTOW = "27 1140 2004 0000 3002 0135 5387";
    r.KONTOD = "61109010140000071219812874";
    r.TYTULEM1 = "FV 1";
    r.TYTULEM2 = "FV 2";
    r.TYP_IDENTD = "N";
    r.IDENTYFIKD = "1234563218";
    r.OKRES = "24M03";
    r.SYMB_FORM = "VAT7";
    r.TYP_WPLATY = "S";
    r.DEKLARACJA = "032024";
    return r;
}

// Where each drawn text starts, page by page.
struct Tekst {
    QString tekst;
    QPoint gdzie;
    int strona;
    bool operator==(const Tekst&) const = default;
};

// Only framed text operations are kept, in drawing order, so comparing whole vectors also checks
// their order.
std::vector<Tekst> teksty(const RecordingCanvas& c) {
    std::vector<Tekst> t;
    for (const OperacjaRysowania& o : c.operacje(Rodzaj::TekstWRamce))
        t.push_back({o.tekst, o.p1, o.strona});
    return t;
}

bool narysowany(const RecordingCanvas& c, const Tekst& t) {
    const std::vector<Tekst> wszystkie = teksty(c);
    return std::find(wszystkie.begin(), wszystkie.end(), t) != wszystkie.end();
}

TEST(Zestawienie, OneRecordWithoutNamesOnOnePageInTwoCopies) {
    // At 600 by 600 dpi the expected positions equal the layout units, one pixel each.
    RecordingCanvas c(600, 600, QSize(4961, 7016));
    RysujZestawienie(c, naglowek(), {rekord()});
    const std::vector<Tekst> oczekiwane = {
        {"Zbiorcze zestawienie przelewów", {0, 0}, 1},
        {"15.03.2024", {1600, 150}, 1},
        {"Jan Kowalski", {0, 300}, 1},
        {"Usługi", {0, 400}, 1},
        {"Długa 1", {0, 500}, 1},
        {"PKO", {0, 600}, 1},
        {"61 1090 1014 0000 0712 1981 2874", {0, 700}, 1},
        {"1\u00a0234,56", {1900 - 80, 900}, 1},
        {"Razem: 1 przelew na kwotę 1 234,56 zł", {1900 - 370, 1050}, 1},
        {"Pieczęć i podpisy:", {0, 1200}, 1},
    };
    std::vector<Tekst> obieKopie = oczekiwane;
    for (Tekst t : oczekiwane) {
        t.gdzie.rx() += 2200;
        obieKopie.push_back(t);
    }
    EXPECT_EQ(teksty(c), obieKopie);
    std::vector<std::pair<QPoint, QPoint>> linie;
    for (const OperacjaRysowania& o : c.operacje(Rodzaj::Linia)) {
        linie.emplace_back(o.p1, o.p2);
        EXPECT_EQ(o.pioro.szerokosc, 8);
    }
    // Each copy gets a line under the header and lines above and below the rows, then the cut line
    // at 2100 is drawn upward from 1600.
    const std::vector<std::pair<QPoint, QPoint>> oczekiwaneLinie = {
        {{0, 150}, {2000, 150}},    {{0, 850}, {2000, 850}},    {{0, 1000}, {2000, 1000}},
        {{2200, 150}, {4200, 150}}, {{2200, 850}, {4200, 850}}, {{2200, 1000}, {4200, 1000}},
        {{2100, 1600}, {2100, 0}},
    };
    EXPECT_EQ(linie, oczekiwaneLinie);
    EXPECT_EQ(c.liczbaStron(), 1);
}

TEST(Zestawienie, MarginsAndResolutionMoveEveryPoint) {
    RecordingCanvas c(300, 600, QSize(2480, 7016));
    NaglowekZestawienia n = naglowek();
    n.marginesLewy = 10;
    n.marginesGorny = 5;
    RysujZestawienie(c, n, {rekord()});
    // 10 mm at 300 dpi = 118 px, 5 mm at 600 dpi = 118 px; 2200 units at 300 dpi = 1100 px.
    EXPECT_TRUE(narysowany(c, {"Pieczęć i podpisy:", {118 + 1100, 118 + 1200}, 1}));
    EXPECT_EQ(c.operacje(Rodzaj::Linia).front().pioro.szerokosc, 8);
}

TEST(Zestawienie, NamesAddAccountTitleOrCodedDataByKind) {
    RecordingCanvas c(600, 600, QSize(4961, 7016));
    NaglowekZestawienia n = naglowek();
    n.nazwyWierzycieli = true;
    RysujZestawienie(c, n, {rekord("WZO"), rekord("wzp"), rekord("WZZ"), rekord("")});
    // With names on, a WZO record takes four rows, 900 to 1200, adding the account and both
    // titles; each other kind takes three. The wzp record prints the identifier, period and form
    // codes, and WZZ prints payment type with the declaration's year and month. An empty kind
    // leaves its third row blank, so the signature moves down to 2400.
    const std::vector<Tekst> lewa = {
        {"Zet", {0, 900}, 1},
        {"27 1140 2004 0000 3002 0135 5387", {0, 1000}, 1},
        {"FV 1", {0, 1100}, 1},
        {"FV 2", {0, 1200}, 1},
        {"Zet", {0, 1300}, 1},
        {"/TI/N1234563218/OKR/24M03/SFP/VAT7", {0, 1500}, 1},
        {"1\u00a0234,56", {1820, 1600}, 1},
        {"S202403", {0, 1800}, 1},
        {"Zet", {0, 1900}, 1},
        {"Pieczęć i podpisy:", {0, 2400}, 1},
    };
    for (const Tekst& t : lewa)
        EXPECT_TRUE(narysowany(c, t)) << t.tekst.toStdString() << " at " << t.gdzie.y();
    EXPECT_FALSE(narysowany(c, {"", {0, 2100}, 1})) << "a kind without data prints nothing more";
}

TEST(Zestawienie, ALongBatchRepeatsTheHeaderAndBothCopiesListTheSameRecords) {
    RecordingCanvas c(600, 600, QSize(4961, 7016));
    // The last record gets a distinct amount so its place on page 2 can be told apart. The header
    // repeats there, and the signature appears only after the last row.
    std::vector<RekordZbiorowki> rekordy(53, rekord());
    rekordy.back().KWOTA = Kwota::zGroszy(99);
    RysujZestawienie(c, naglowek(), rekordy);
    // Rows fit while their top is at most 7016 - 1000: 52 rows from 900 to 6000.
    EXPECT_EQ(c.liczbaStron(), 2);
    for (int x : {0, 2200}) {
        EXPECT_TRUE(narysowany(c, {"1\u00a0234,56", {x + 1820, 6000}, 1}));
        EXPECT_TRUE(narysowany(c, {"Zbiorcze zestawienie przelewów", {x, 0}, 2}));
        EXPECT_TRUE(narysowany(c, {"61 1090 1014 0000 0712 1981 2874", {x, 700}, 2}));
        EXPECT_TRUE(narysowany(c, {"0,99", {x + 1860, 900}, 2}));
        EXPECT_TRUE(narysowany(c, {"Pieczęć i podpisy:", {x, 1200}, 2}));
    }
    for (const Tekst& t : teksty(c))
        EXPECT_FALSE(t.strona == 1 && t.tekst == "Pieczęć i podpisy:");
}

TEST(Zestawienie, TwoPayerAccountsAreWarnedAboutBeforePrinting) {
    QTemporaryDir katalog;
    DrukarkaPdf pdf(katalog.filePath("zestawienie.pdf"));
    std::vector<RekordZbiorowki> rekordy{rekord(), rekord()};
    // The second payer account has other digits, so the warning names the header account; the PDF
    // is still written afterwards.
    rekordy[1].KONTOD = "27 1140 2004 0000 3002 0135 5387";
    ScriptedQuestions pytania;
    pytania.expect("Przelewy zbiorówki mają różne rachunki dłużnika, a zestawienie podaje w "
                   "nagłówku tylko rachunek 61 1090 1014 0000 0712 1981 2874.",
                   "UWAGA !");
    DrukujZestawienie(pdf, naglowek(), rekordy, pytania);
    EXPECT_GT(QFile(katalog.filePath("zestawienie.pdf")).size(), 1000);
}

TEST(Zestawienie, OneAccountWrittenDifferentlyIsStillOne) {
    std::vector<RekordZbiorowki> rekordy{rekord(), rekord()};
    // The same digits written with spaces count as one account.
    rekordy[1].KONTOD = "61 1090 1014 0000 0712 1981 2874";
    EXPECT_TRUE(JedenRachunekDluznika(rekordy));
}

} // namespace
} // namespace kw::test
