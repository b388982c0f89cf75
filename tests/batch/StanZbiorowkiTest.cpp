/*
 * Checks StanZrekordow, which derives the batch window's state from its records, and the question
 * asked before deleting one transfer.
 */
#include "batch/StanZbiorowki.h"

#include <gtest/gtest.h>

namespace kw::test {
namespace {

const QDate Dzis(2024, 3, 15);

RekordZbiorowki rekord(const QString& platnik, const QString& dataP, std::int64_t grosze) {
    RekordZbiorowki r;
    r.NAZWAD1 = platnik;
    r.NAZWAD2 = "linia 2";
    r.ADRESD = "Długa 1";
    r.BANKD = "PKO";
    r.KONTOD = "61 1090";
    r.NAZWAW1 = "Zet";
    r.DATAP = dataP;
    r.KWOTA = Kwota::zGroszy(grosze);
    return r;
}

TEST(StanZbiorowki, AnEmptyBatchHasNoPayerTodayAndZero) {
    // With no records, the date falls back to the given day and the five payer fields stay empty.
    const StanZbiorowki s = StanZRekordow({}, Dzis);
    EXPECT_FALSE(s.saPrzelewy);
    EXPECT_EQ(s.dataZbiorowki, Dzis);
    EXPECT_EQ(s.platnik, QStringList(5, QString()));
    EXPECT_EQ(s.podsumowanie, "Razem (0 przelewów):  0,00");
}

TEST(StanZbiorowki, TheFirstRecordGivesThePayerAndTheDateAndAllAreSummed) {
    // Payer fields and date come from the first record only, while the sum covers every record:
    // 100000 + 23450 + 0 grosze gives 1 234,50 over 3 transfers. A first record without DATAP also
    // leaves the given day.
    const StanZbiorowki s = StanZRekordow(
        {rekord("Jan", "20240320", 100000), rekord("Ewa", "20240101", 23450), rekord("Ola", "", 0)},
        Dzis);
    EXPECT_TRUE(s.saPrzelewy);
    EXPECT_EQ(s.dataZbiorowki, QDate(2024, 3, 20));
    EXPECT_EQ(s.platnik, QStringList({"Jan", "linia 2", "Długa 1", "PKO", "61 1090"}));
    EXPECT_EQ(s.podsumowanie, "Razem (3 przelewy):  1\u00a0234,50");
    EXPECT_EQ(StanZRekordow({rekord("Ola", "", 0)}, Dzis).dataZbiorowki, Dzis);
}

TEST(StanZbiorowki, TheDeleteQuestionNamesThePayee) {
    EXPECT_EQ(PytanieOUsuniecie(rekord("Jan", "", 0)),
              "Czy usunąć ze zbiorówki przelew dla\r\nZet ?");
}

} // namespace
} // namespace kw::test
