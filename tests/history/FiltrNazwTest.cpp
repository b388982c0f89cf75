/*
 * Tests turning the history name filter on and off, using prefixes of the debtor name NAZWAD1 and
 * the creditor name NAZWAW1. The fixture stores four transfers on consecutive January days, and
 * creditor names with double quotes are read back with doubled apostrophes. Each case turns the
 * filter on, then checks that the current record is the last visible one and lists the visible
 * creditors. Turning the filter off brings back all four records.
 */
#include "history/FiltrNazw.h"
#include "history/PrzegladHistoriiFixture.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw::test {
namespace {

class FiltrNazwTest : public PrzegladHistoriiTest {
protected:
    FiltrNazwTest() {
        const std::pair<const char*, const char*> wiersze[] = {
            {"Kowalski Jan", "Firma \"Alfa\""},
            {"kowalczyk", "Firma Beta"},
            {"Nowak", "Firma \"Alfa\" Sp."},
            {"Kowalska", "ZUS"},
        };
        int dzien = 1;
        for (const auto& [dluznik, wierzyciel] : wiersze) {
            TTransfer t = przelew(wierzyciel);
            t.NAZWAD1 = QString::fromUtf8(dluznik);
            // dzien grows by one per row, so the records are dated 1 to 4 January and keep this
            // order.
            zapisz(t, QDate(2026, 1, dzien++));
        }
    }
};

// "Kow" matches "Kowalski Jan" and "Kowalska" but not "kowalczyk". A prefix typed with a double
// quote matches the stored doubled apostrophes. Prefixes that look like filter expressions match
// nothing, so they are compared as literal text. A prefix longer than the name does not match it.
TEST_F(FiltrNazwTest, PrefixesAreCaseSensitiveLiteralsAndAnEmptyOneTakesEveryName) {
    const struct {
        const char *dluznik, *wierzyciel;
        QStringList widoczni;
    } przypadki[] = {
        {"", "", {"Firma ''Alfa''", "Firma Beta", "Firma ''Alfa'' Sp.", "ZUS"}},
        {"Kow", "", {"Firma ''Alfa''", "ZUS"}},
        {"", "Firma \"A", {"Firma ''Alfa''", "Firma ''Alfa'' Sp."}},
        {"Kow", "Firma \"", {"Firma ''Alfa''"}},
        {"\" .or. .T. .or. \"", "", {}},
        {"", "\") .or. (NAZWAW1=\"", {}},
        {"Kowalski Jan i syn", "", {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.dluznik) + " / " + p.wierzyciel);
        WlaczFiltrNazw(historia, {QString::fromUtf8(p.dluznik), QString::fromUtf8(p.wierzyciel)});
        const QString biezacy = CzytajTekst(historia, "NAZWAW1");
        EXPECT_EQ(biezacy, p.widoczni.isEmpty() ? QString() : p.widoczni.last())
            << "the last record is current";
        EXPECT_EQ(wierzyciele(), p.widoczni);
    }
    WylaczFiltrNazw(historia);
    // With the filter off, all four creditors are visible again, and Last reaches "ZUS", the last
    // record.
    EXPECT_EQ(wierzyciele().size(), 4);
    historia.Last();
    EXPECT_EQ(CzytajTekst(historia, "NAZWAW1"), QStringLiteral("ZUS"));
}

} // namespace
} // namespace kw::test
