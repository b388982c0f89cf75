/*
 * Checks the batch summary text: the Polish noun form chosen for a transfer count, and the whole
 * "Razem" line built from that count and an exact amount written with a no-break thousands
 * separator.
 */
#include "batch/PodsumowanieZbiorowki.h"

#include <gtest/gtest.h>

namespace kw::test {
namespace {

TEST(Podsumowanie, TheNounFollowsTheCount) {
    // The form depends on the last digits: 1 alone gives przelew, and endings 2 to 4 give przelewy
    // except after 12 to 14. So 22 and 1002 take przelewy, while 112 and 1012 take przelewów.
    const std::vector<std::pair<long long, const char*>> przypadki = {
        {0, "przelewów"},   {1, "przelew"},     {2, "przelewy"},   {4, "przelewy"},
        {5, "przelewów"},   {11, "przelewów"},  {12, "przelewów"}, {14, "przelewów"},
        {15, "przelewów"},  {21, "przelewów"},  {22, "przelewy"},  {24, "przelewy"},
        {25, "przelewów"},  {101, "przelewów"}, {102, "przelewy"}, {112, "przelewów"},
        {113, "przelewów"}, {114, "przelewów"}, {122, "przelewy"}, {1012, "przelewów"},
        {1002, "przelewy"},
    };
    for (const auto& [liczba, rzeczownik] : przypadki)
        EXPECT_EQ(RzeczownikPrzelewow(liczba), QString::fromUtf8(rzeczownik)) << liczba;
}

TEST(Podsumowanie, TheLineShowsTheCountAndTheExactTotal) {
    EXPECT_EQ(LiniaPodsumowania(3, Kwota::zGroszy(123450)), "Razem (3 przelewy):  1\u00a0234,50");
    EXPECT_EQ(LiniaPodsumowania(0, Kwota()), "Razem (0 przelewów):  0,00");
}

} // namespace
} // namespace kw::test
