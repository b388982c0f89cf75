/*
 * Tests for Kwota, an amount held in ten-thousandths. The tests cover parsing typed text that uses
 * a comma or a dot and may contain group spaces. They check rounding to whole grosze, with halves
 * going to the even grosz. They also check formatting, both with no-break group spaces and a
 * comma, and as a plain dot form.
 */
#include "przelew/zasady/Kwota.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(Kwota, ParsesCommaDotAndSeparators) {
    struct Case {
        const char* text;
        std::int64_t tenThousandths;
    } cases[] = {
        {"1234,56", 12345600},  {"1234.56", 12345600},
        {"1 234,56", 12345600}, {"1\u00a0234,5", 12345000},
        {"-0,01", -100},        {",5", 5000},
        {"7", 70000},
    };
    for (const auto& c : cases) {
        const auto k = Kwota::Parsuj(QString::fromUtf8(c.text));
        ASSERT_TRUE(k.has_value()) << c.text;
        EXPECT_EQ(k->dziesieciotysieczne(), c.tenThousandths) << c.text;
    }
    // "1,23456" has five decimals, which is finer than one ten-thousandth, so it does not parse.
    // "1,2,3" fails because it has two separators.
    for (const char* bad : {"", "abc", "1,2,3", "1,23456", "12a"})
        EXPECT_FALSE(Kwota::Parsuj(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(Kwota, RoundsHalvesToEvenGrosze) {
    // 12350 ten-thousandths are 123.50 grosze, an exact half, so it rounds to the even 124. 12250
    // gives 122.50 and goes down to 122. 12251 is just past the half and gives 123.
    EXPECT_EQ(Kwota::zDziesieciotysiecznych(12350).grosze(), 124);
    EXPECT_EQ(Kwota::zDziesieciotysiecznych(12250).grosze(), 122);
    EXPECT_EQ(Kwota::zDziesieciotysiecznych(12251).grosze(), 123);
    EXPECT_EQ(Kwota::zDziesieciotysiecznych(-12350).grosze(), -124);
}

TEST(Kwota, FormatsWithNoBreakSpaceAndComma) {
    EXPECT_EQ(Kwota::zGroszy(123456789).Sformatowana(),
              QString::fromUtf8("1\u00a0234\u00a0567,89"));
    EXPECT_EQ(Kwota::zGroszy(5).Sformatowana(), QStringLiteral("0,05"));
    EXPECT_EQ(Kwota::zGroszy(-100000).Sformatowana(), QString::fromUtf8("-1\u00a0000,00"));
    // ZKropka uses a dot and no group separators, unlike Sformatowana.
    EXPECT_EQ(Kwota::zGroszy(123456).ZKropka(), QStringLiteral("1234.56"));
}

} // namespace
} // namespace kw
