/*
 * Checks the xBase value codecs and the delimited-text reader. Numbers are written right-aligned
 * into a column's width and decimals, or refused when they do not fit. Stored values are read back
 * leniently. Delimited text is split into fields and into non-blank lines.
 */
#include "dbf/Values.h"
#include "dbf/Delimited.h"

#include <gmock/gmock.h>

using namespace kw::dbf;
using ::testing::ElementsAre;

namespace {

TEST(ValuesTest, NumbersAreRoundedToTheColumnOrRefused) {
    // Width 8 with 2 decimals leaves five integer digits, so 99999.99 fits and 1234567.891 gives
    // nullopt.
    const Field amount = Numeric("KWOTA", 8, 2);
    EXPECT_EQ(EncodeNumber(amount, 12.5), "   12.50");
    // -0.001 rounds to zero and is written without a minus sign.
    EXPECT_EQ(EncodeNumber(amount, -0.001), "    0.00");
    EXPECT_EQ(EncodeNumber(amount, 99999.99), "99999.99");
    EXPECT_EQ(EncodeNumber(amount, 1234567.891), std::nullopt);
    // EncodeScaled takes an integer and its number of decimals, so 1234565 at scale 4 stands for
    // 123.4565.
    EXPECT_EQ(EncodeScaled(amount, 1234565, 4), "  123.46"); // half to even
    EXPECT_EQ(EncodeScaled(amount, 1234575, 4), "  123.46");
    EXPECT_EQ(EncodeScaled(amount, -1234576, 4), " -123.46");
    // Text is trimmed and a comma is accepted as the decimal point, but exponent notation is
    // refused.
    EXPECT_EQ(EncodeNumberText(amount, " 1,5 "), "    1.50");
    EXPECT_EQ(EncodeNumberText(amount, "1e5"), std::nullopt);
    EXPECT_EQ(EncodeNumberText(Numeric("KOD", 3), "1000"), std::nullopt);
}

TEST(ValuesTest, DecodesWhatOtherWritersStore) {
    // 123.45 read at scale 4 is 1234500, and a blank field reads as 0.
    EXPECT_EQ(DecodeScaled("  123.45", 4), 1234500);
    EXPECT_EQ(DecodeScaled("        ", 2), 0);
    EXPECT_DOUBLE_EQ(DecodeNumber("  -7.25"), -7.25);
    // A field of asterisks decodes to zero instead of failing.
    EXPECT_DOUBLE_EQ(DecodeNumber("********"), 0.0);
    EXPECT_EQ(DecodeDate("00000000"), Date{});
    EXPECT_EQ(DecodeDate("        "), Date{});
    // An impossible date gives the default Date, the same as zeros or blanks; 2000 is a leap year.
    EXPECT_EQ(DecodeDate("20240230"), Date{});
    EXPECT_EQ(DecodeDate("20000229"), (Date{2000, 2, 29}));
    for (const char* yes : {"T", "t", "Y", "y"})
        EXPECT_TRUE(DecodeLogical(yes));
    for (const char* no : {"F", "N", "?", " "})
        EXPECT_FALSE(DecodeLogical(no));
    EXPECT_EQ(DecodeText(Logical("L"), "?"), "");
    EXPECT_EQ(DecodeText(Character("C", 5), "ab   "), "ab");
}

TEST(DelimitedTest, SplitsLikeXbase) {
    // Quoted fields keep their commas and lose what follows the closing quote. Unquoted fields
    // lose only leading spaces. A trailing comma adds an empty field.
    EXPECT_THAT(SplitDelimitedLine("\"a,b\",  c ,\"d\"x,,"), ElementsAre("a,b", "c ", "d", "", ""));
    EXPECT_THAT(SplitDelimitedLine("\"open"), ElementsAre("open"));
    // CR LF, a lone CR and a lone LF each end a line; blank lines and the final \x1A are dropped.
    EXPECT_THAT(DelimitedLines("a\r\nb\rc\n\n\x1A"), ElementsAre("a", "b", "c"));
    std::vector<std::size_t> numbers;
    for (const DelimitedLine& line : NumberedDelimitedLines("a\r\n\r\nb\rc\n\n\x1A"))
        numbers.push_back(line.number);
    EXPECT_THAT(numbers, ElementsAre(1, 3, 4));
}

} // namespace
