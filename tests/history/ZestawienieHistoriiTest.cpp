/*
 * Tests the history statement. InterpreterZestawienia runs a template line over the rows
 * WierszeTabeli walks, and ParametryZestawieniaHistorii supplies the payer and payee word filters.
 * ZakresHistorii limits the table to the days held in StanHistorii. RecordingCanvas keeps the
 * printed texts so that komorki can compare the table's cells. SetUp writes three records in March
 * 2024 and one in April, outside every range used.
 */
#include "history/ZestawienieHistorii.h"
#include "history/HistoriaFixture.h"
#include "history/ZakresHistorii.h"
#include "printing/RecordingCanvas.h"
#include "printing/WierszeTabeli.h"

namespace kw::test {
namespace {

// A table of the running number, the payer and the payee, as a statement template prints it.
const QString Tabela =
    QStringLiteral("PZC,0,0,ARI,8,100,0,LPO,200,L,Lp.,N,DN1,1000,L,Zleceniodawca,N,WN1,1000,L,"
                   "Odbiorca,N");

class ZestawienieHistorii : public HistoriaTest {
protected:
    void SetUp() override {
        // The second payer's name holds doubled apostrophes, which the statement prints as stored.
        zapisz({ZapisHistorii("20240301", "Zakład Łódź", {{"NAZWAD2", "Północ"}}),
                ZapisHistorii("20240302", "Bar ''Ala''",
                              {{"NAZWAW1", "Żabka"}, {"ADRESD", "ul. Wąska 3"}}),
                ZapisHistorii("20240303", "Apteka", {{"NAZWAW1", "Hurtownia Łąka"}}),
                ZapisHistorii("20240401", "Poza", {})});
    }
    // The table's cells below its two title rows, as printed over the range of `stan`.
    QStringList komorki(const StanHistorii& stan) {
        Ustawienia u;
        u.ForceNewPage = false;
        RecordingCanvas canvas;
        // zakres lives until komorki returns, so the whole print sees only the days of the range.
        ZakresHistorii zakres(historia, stan.DataUsuwaniaOD, stan.DataUsuwaniaDO);
        WierszeTabeli wiersze(historia);
        InterpreterZestawienia(canvas, u, wiersze, ParametryZestawieniaHistorii(historia, stan, u),
                               QStringLiteral("Historia.zsh"))
            .Wykonaj({Tabela});
        return canvas.teksty().mid(3);
    }
    // All of March 2024, holding the first three records.
    static StanHistorii Marzec() {
        StanHistorii s;
        s.DataUsuwaniaOD = QDate(2024, 3, 1);
        s.DataUsuwaniaDO = QDate(2024, 3, 31);
        return s;
    }
};

// LPO numbers only printed rows, so the one row left by a filter is numbered 1. Payer words are
// sought without regard to case across the name lines and the address, with no separator at the
// join: "łódźpół" spans NAZWAD1 and NAZWAD2. A filter with empty words prints nothing, and "zakład
// północ" must appear as one piece. The payee filter ŁĄ keeps only Hurtownia Łąka.
TEST_F(ZestawienieHistorii, WordFiltersChooseTheRowsAndLpoCountsOnlyPrintedOnes) {
    struct Przypadek {
        const char* opis;
        bool wszyscyZlec, wszyscyOdb;
        const char *zlec, *odb;
        QStringList komorki;
    };
    const Przypadek przypadki[] = {
        {"wszyscy",
         true,
         true,
         "",
         "",
         {"1", "Zakład Łódź", "Odbiorca", "2", "Bar ''Ala''", "Żabka", "3", "Apteka",
          "Hurtownia Łąka"}},
        {"pusty tekst zleceniodawcy", false, true, "", "", {}},
        {"na styku NAZWAD1 i NAZWAD2",
         false,
         true,
         "łódźpół",
         "",
         {"1", "Zakład Łódź", "Odbiorca"}},
        {"w adresie, wielkie polskie litery",
         false,
         true,
         "WĄSKA",
         "",
         {"1", "Bar ''Ala''", "Żabka"}},
        {"odbiorca pomija środkowy wiersz",
         true,
         false,
         "",
         "ŁĄ",
         {"1", "Apteka", "Hurtownia Łąka"}},
        {"dwa wyrazy tylko razem", false, true, "zakład północ", "", {}},
    };
    for (const Przypadek& p : przypadki) {
        StanHistorii stan = Marzec();
        stan.CzyWszyscyZlec = p.wszyscyZlec;
        stan.CzyWszyscyOdb = p.wszyscyOdb;
        stan.strZleceniodawca = QString::fromUtf8(p.zlec);
        stan.strOdbiorca = QString::fromUtf8(p.odb);
        EXPECT_EQ(komorki(stan), p.komorki) << p.opis;
    }
}

// Rows follow the table's active tag, here NAZWAW1: Hurtownia Łąka, Odbiorca, Żabka. With OD after
// DO no cell is printed at all.
TEST_F(ZestawienieHistorii, FollowsTheUsersOrderAndAdmitsNothingWhenOdIsAfterDo) {
    historia.IndexName("NAZWAW1");
    EXPECT_EQ(komorki(Marzec()), (QStringList{"1", "Apteka", "Hurtownia Łąka", "2", "Zakład Łódź",
                                              "Odbiorca", "3", "Bar ''Ala''", "Żabka"}));
    StanHistorii odwrotnie = Marzec();
    std::swap(odwrotnie.DataUsuwaniaOD, odwrotnie.DataUsuwaniaDO);
    EXPECT_EQ(komorki(odwrotnie), QStringList());
}

} // namespace
} // namespace kw::test
