/*
 * Tests for writing an amount in Polish words. GrupaSlownie turns one hundreds-tens-units group
 * into words plus a grammatical form, and the form picks the word used for thousands, millions and
 * the like. KwotaSlownie rounds to grosze, writes the whole part group by group, then adds the
 * currency and the hundredths. The expected texts keep every space the code produces, including
 * doubled spaces where the last group is empty. Whole parts above 2147483647 set an overflow flag,
 * and their words are left out.
 */
#include "przelew/zasady/Slownie.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// The parse result is dereferenced unchecked, so callers pass only text that parses.
Kwota kwota(const char* tekst) {
    return *Kwota::Parsuj(QString::fromLatin1(tekst));
}

// Form 0 is an empty group and form 1 is exactly one. Form 2 is a units digit from 2 to 4 outside
// the teens, as in 22 or 533. Form 3 is everything else, including 21, 101 and the teens.
TEST(GrupaSlownie, WordsAndGrammaticalForm) {
    struct Przypadek {
        int h, t, u;
        const char* tekst;
        int forma;
    } przypadki[] = {
        {0, 0, 0, "", 0},
        {0, 0, 1, "Jeden", 1},
        {0, 0, 2, "Dwa", 2},
        {0, 0, 4, "Cztery", 2},
        {0, 0, 5, "Pięć", 3},
        {0, 1, 0, "Dziesięć", 3},
        {0, 1, 2, "Dwanaście", 3},
        {0, 1, 9, "Dziewiętnaście", 3},
        {0, 2, 0, "Dwadzieścia ", 3},
        {0, 2, 1, "Dwadzieścia Jeden", 3},
        {0, 2, 2, "Dwadzieścia Dwa", 2},
        {0, 9, 4, "Dziewięćdziesiąt Cztery", 2},
        {1, 0, 0, "Sto ", 3},
        {1, 0, 1, "Sto Jeden", 3},
        {1, 0, 2, "Sto Dwa", 2},
        {1, 1, 2, "Sto Dwanaście", 3},
        {2, 0, 0, "Dwieście ", 3},
        {9, 9, 9, "Dziewięćset Dziewięćdziesiąt Dziewięć", 3},
        {5, 3, 3, "Pięćset Trzydzieści Trzy", 2},
    };
    for (const auto& p : przypadki) {
        const GrupaSlow g = GrupaSlownie(p.h, p.t, p.u);
        EXPECT_EQ(g.tekst.toStdString(), p.tekst) << p.h << p.t << p.u;
        EXPECT_EQ(g.forma, p.forma) << p.h << p.t << p.u;
    }
}

// For PLN the word "złotych" never changes with the count, while grosze take grosz, grosze or
// groszy. Any other code, even "pln" in lower case, is written as given, with the hundredths
// followed by " / 100 ". A minus sign is never written.
TEST(KwotaSlownie, ExactTextsWithTheirSpaces) {
    struct Przypadek {
        const char* kwota;
        const char* waluta;
        const char* tekst;
    } przypadki[] = {
        {"1234.56", "PLN",
         "Jeden Tysiąc Dwieście Trzydzieści Cztery złotych Pięćdziesiąt Sześć groszy "},
        {"100.00", "PLN", "Sto  złotych "},
        {"0.01", "PLN", "Zero złotych Jeden grosz "},
        {"0", "PLN", "Zero złotych "},
        {"2.22", "PLN", "Dwa złotych Dwadzieścia Dwa grosze "},
        {"2.12", "PLN", "Dwa złotych Dwanaście groszy "},
        {"1.05", "PLN", "Jeden złotych Pięć groszy "},
        {"22000", "PLN", "Dwadzieścia Dwa Tysiące  złotych "},
        {"12000", "PLN", "Dwanaście Tysięcy  złotych "},
        {"1000", "PLN", "Jeden Tysiąc  złotych "},
        {"1000000", "PLN", "Jeden Milion  złotych "},
        {"1001001", "PLN", "Jeden Milion Jeden Tysiąc Jeden złotych "},
        {"5000000", "PLN", "Pięć Milionów  złotych "},
        {"2000000000", "PLN", "Dwa Miliardy  złotych "},
        {"1000000000", "PLN", "Jeden Miliard  złotych "},
        {"2147483647", "PLN",
         "Dwa Miliardy Sto Czterdzieści Siedem Milionów Czterysta Osiemdziesiąt Trzy Tysiące "
         "Sześćset Czterdzieści Siedem złotych "},
        {"12.50", "EUR", "Dwanaście EUR Pięćdziesiąt  / 100 "},
        {"3.00", "USD", "Trzy USD  / 100 "},
        {"-5.00", "PLN", "Pięć złotych "},
        // A currency code is compared exactly.
        {"1", "pln", "Jeden pln  / 100 "},
        {"1", "", "Jeden   / 100 "},
    };
    for (const auto& p : przypadki) {
        const KwotaWSlowach w = KwotaSlownie(kwota(p.kwota), QString::fromLatin1(p.waluta));
        EXPECT_EQ(w.tekst.toStdString(), p.tekst) << p.kwota << " " << p.waluta;
        EXPECT_FALSE(w.przepelnienie) << p.kwota;
    }
}

// 0.995 is 99.5 grosze, an exact half, which rounds to the even 100 and carries into one zloty.
// 0.985 is 98.5 and goes down to 98. 0.015 is 1.5 and goes up to 2.
TEST(KwotaSlownie, RoundsToWholeGroszeBeforeWriting) {
    struct Przypadek {
        const char* kwota;
        const char* tekst;
    } przypadki[] = {
        // Never "100 hundredths": 0.995 is one zloty.
        {"0.995", "Jeden złotych "},
        {"0.9950", "Jeden złotych "},
        {"1.9999", "Dwa złotych "},
        {"99.995", "Sto  złotych "},
        // Halves go to the even grosz.
        {"0.985", "Zero złotych Dziewięćdziesiąt Osiem groszy "},
        {"0.015", "Zero złotych Dwa grosze "},
        {"0.0049", "Zero złotych "},
        {"-0.995", "Jeden złotych "},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KwotaSlownie(kwota(p.kwota), QStringLiteral("PLN")).tekst.toStdString(), p.tekst)
            << p.kwota;
}

// The whole-part words are dropped, but the currency and hundredths remain. -2147483648 overflows
// because, once the sign is dropped, its magnitude is one above 2147483647.
TEST(KwotaSlownie, OverflowKeepsOnlyCurrencyAndHundredths) {
    struct Przypadek {
        const char* kwota;
        const char* waluta;
        const char* tekst;
    } przypadki[] = {
        {"3000000000", "PLN", " złotych "},
        {"2147483647.01", "PLN", " złotych Jeden grosz "},
        {"-2147483648", "EUR", " EUR  / 100 "},
        {"99999999999999.99", "PLN", " złotych Dziewięćdziesiąt Dziewięć groszy "},
    };
    for (const auto& p : przypadki) {
        const KwotaWSlowach w = KwotaSlownie(kwota(p.kwota), QString::fromLatin1(p.waluta));
        EXPECT_TRUE(w.przepelnienie) << p.kwota;
        EXPECT_EQ(w.tekst.toStdString(), p.tekst) << p.kwota;
    }
}

} // namespace
} // namespace kw
