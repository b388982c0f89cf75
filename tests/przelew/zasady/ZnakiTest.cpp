/*
 * Tests for the filters used to reduce typed text. Only ASCII digits and ASCII letters count, and
 * they keep their original order, so Polish letters and digits of other scripts are dropped.
 */
#include "przelew/zasady/Znaki.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(Znaki, FiltersKeepOnlyAsciiDigitsAndLetters) {
    struct Przypadek {
        const char* tekst;
        const char* cyfry;
        const char* litery;
        const char* literyICyfry;
    } przypadki[] = {
        {"", "", "", ""},
        {"PL 83-1010", "831010", "PL", "PL831010"},
        {"Łódź 12/3", "123", "d", "d123"},
        // Digits of other scripts are not account digits.
        {"\u0661\u0662 7", "7", "", "7"},
        {"a\tb\r\n9", "9", "ab", "ab9"},
    };
    for (const auto& p : przypadki) {
        const QString t = QString::fromUtf8(p.tekst);
        EXPECT_EQ(TylkoCyfry(t), QString::fromUtf8(p.cyfry)) << p.tekst;
        EXPECT_EQ(TylkoLitery(t), QString::fromUtf8(p.litery)) << p.tekst;
        EXPECT_EQ(LiteryICyfry(t), QString::fromUtf8(p.literyICyfry)) << p.tekst;
    }
}

// Empty text counts as all digits, so an empty string passes.
TEST(Znaki, CzySameCyfry) {
    EXPECT_TRUE(CzySameCyfry(QString()));
    EXPECT_TRUE(CzySameCyfry(QStringLiteral("0123456789")));
    EXPECT_FALSE(CzySameCyfry(QStringLiteral("83 1010")));
    EXPECT_FALSE(CzySameCyfry(QStringLiteral("12a")));
    EXPECT_FALSE(CzySameCyfry(QString::fromUtf8("\u0661")));
}

// Pads with leading zeros up to the width and never truncates, so 123 at width 2 stays "123".
TEST(Znaki, UzupelnijZerami) {
    struct Przypadek {
        long long liczba;
        int szerokosc;
        const char* wynik;
    } przypadki[] = {
        {7, 2, "07"}, {40, 3, "040"}, {1, 3, "001"}, {98, 2, "98"}, {0, 3, "000"}, {123, 2, "123"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(UzupelnijZerami(p.liczba, p.szerokosc).toStdString(), p.wynik) << p.liczba;
}

} // namespace
} // namespace kw
