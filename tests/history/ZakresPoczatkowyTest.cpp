/*
 * Tests StanPoOtwarciu, which gives the state the history window starts with. Both name filters
 * are on "all" with empty words, and the date range runs from the oldest record to one year before
 * the newest, never ending before it starts. Each case recreates histoper.dbf and its index,
 * reopens the table on DATA and appends records on the given days.
 */
#include "history/ZakresPoczatkowy.h"
#include "history/PrzegladHistoriiFixture.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/TabelaQt.h"

#include <algorithm>

namespace kw::test {
namespace {

class ZakresPoczatkowyTest : public PrzegladHistoriiTest {};

// Oldest 5 January and newest 30 November 2026 give a year-before day of 30 November 2025. That is
// before the oldest day, so DO is expected to be 5 January 2026. 1 June 2024 and 1 June 2026 give
// 1 June 2024 to 1 June 2025.
TEST_F(ZakresPoczatkowyTest, RunsFromTheOldestToAYearBeforeTheNewestNeverBackwards) {
    const struct {
        const char* opis;
        std::vector<QDate> dni;
        QDate od, do_;
    } przypadki[] = {
        {"empty history", {}, QDate(), QDate()},
        {"less than a year: the oldest day alone",
         {QDate(2026, 3, 10), QDate(2026, 1, 5), QDate(2026, 11, 30)},
         QDate(2026, 1, 5),
         QDate(2026, 1, 5)},
        {"exactly a year",
         {QDate(2025, 6, 1), QDate(2026, 6, 1)},
         QDate(2025, 6, 1),
         QDate(2025, 6, 1)},
        {"two years", {QDate(2024, 6, 1), QDate(2026, 6, 1)}, QDate(2024, 6, 1), QDate(2025, 6, 1)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case starts from a new histoper.dbf: the open table is closed, the file created
        // again, indexed and reopened on DATA.
        historia.Close();
        dbf::Table::Create(NazwaLokalna(folder()), "histoper.dbf", SchematPrzelewu().kolumny, true);
        UtworzIndeksJesliBrak(folder(), PlikTabeli::Historia, TagiHistorii());
        OtworzTabele(historia, folder(), PlikTabeli::Historia);
        historia.IndexName("DATA");
        for (const QDate& d : p.dni)
            zapisz(przelew(qPrintable(d.toString())), d);

        const StanHistorii stan = StanPoOtwarciu(historia);
        EXPECT_EQ(stan.DataUsuwaniaOD, p.od);
        EXPECT_EQ(stan.DataUsuwaniaDO, p.do_);
        EXPECT_TRUE(stan.CzyWszyscyZlec);
        EXPECT_TRUE(stan.CzyWszyscyOdb);
        EXPECT_TRUE(stan.strZleceniodawca.isEmpty() && stan.strOdbiorca.isEmpty());
        if (!p.dni.empty()) {
            EXPECT_EQ(CzytajTekst(historia, "NAZWAW1"),
                      std::max_element(p.dni.begin(), p.dni.end())->toString())
                << "the newest record stays current";
        }
    }
}

} // namespace
} // namespace kw::test
