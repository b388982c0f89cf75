#include "przelew/zasady/NIP.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(SprawdzNIP, CheckDigitLettersAndEmptyText) {
    struct Przypadek {
        const char* nip;
        bool wynik;
    } przypadki[] = {
        {"123-456-32-18", true},
        {"1234563218", true},
        {"123 456 32 18", true},
        {"1234563219", false},
        // Letters: a foreign number is accepted unchecked.
        {"PL1234563219", true},
        {"DE123456789", true},
        {"x", true},
        // No digits at all.
        {"", true},
        {"   ", true},
        {"--/", true},
        // Not ten digits.
        {"123456321", false},
        {"12345632180", false},
        // Non-ASCII letters are not letters here.
        {"ł1234563219", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SprawdzNIP(QString::fromUtf8(p.nip)), p.wynik) << p.nip;
}

TEST(SprawdzNIP, RemainderTenMatchesNoDigit) {
    // 6+10+21+8+15+24+35+48+63 = 230, and 230 mod 11 = 10.
    for (char ostatnia = '0'; ostatnia <= '9'; ++ostatnia)
        EXPECT_FALSE(SprawdzNIP(QStringLiteral("123456789") + QLatin1Char(ostatnia))) << ostatnia;
}

} // namespace
} // namespace kw
