/*
 * Checks ZnajdzWiersz, which searches every column of the grid rows for a text, ignoring case,
 * from a start row, and returns the matching row or nothing.
 */
#include "batch/SzukanieWZbiorowce.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(SzukanieWZbiorowce, FindsTheNextRowGoingRoundAndWholeWordsWhenAsked) {
    const std::vector<QStringList> wiersze = {
        {"NIE", "Zakład Energetyczny", "12,50", "FV 1/2025"},
        {"TAK", "Gmina Łódź", "7,00", "podatek od nieruchomości"},
        {"NIE", "Energa", "3,00", "FV 77"},
    };
    struct Przypadek {
        int od;
        const char* szukany;
        bool caleSlowa;
        std::optional<int> wiersz;
    } przypadki[] = {
        {0, "energ", false, 0},
        {1, "energ", false, 2},
        {1, "ENERGA", false, 2},
        {0, "energ", true, std::nullopt},
        {0, "Energa", true, 2},
        {2, "łódź", true, 1},
        {3, "FV", true, 0},
        {1, "fv 1/", false, 0},
        {0, "brak", false, std::nullopt},
        {0, "", false, std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.szukany) + " od " + std::to_string(p.od));
        EXPECT_EQ(ZnajdzWiersz(wiersze, p.od, QString::fromUtf8(p.szukany), p.caleSlowa), p.wiersz);
    }
}

} // namespace
} // namespace kw
