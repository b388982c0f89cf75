/*
 * Tests the editor's rules. The stored identifier-type character is mapped to its drop-down text
 * and back, and account numbers are judged acceptable or not.
 */
#include "contractors/ZasadyEdytora.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(TypIdentyfikatora, StoredCharacterChoosesTheEntryCaseSensitively) {
    // Only the first character counts ("PX" gives PESEL), and case matters: "p" matches nothing.
    const std::pair<const char*, const char*> przypadki[] = {
        {"1", "1 - Dowód osobisty"},
        {"2", "2 - Paszport"},
        {"P", "P - PESEL"},
        {"R", "R - REGON"},
        {"p", ""},
        {"N", ""},
        {"", ""},
        {" ", ""},
        {"PX", "P - PESEL"},
    };
    for (const auto& [typ, tekst] : przypadki)
        EXPECT_EQ(TekstTypuIdentyfikatora(QString::fromUtf8(typ)), QString::fromUtf8(tekst)) << typ;
}

TEST(TypIdentyfikatora, ShownTextStoresItsFirstCharacterWhenKnown) {
    // Shown text maps back through its first character, upper-cased ("p" gives "P"). Unknown types
    // such as N or 3, and blank text, give empty.
    const std::pair<const char*, const char*> przypadki[] = {
        {"R - REGON", "R"},
        {"P - PESEL", "P"},
        {"1 - Dowód osobisty", "1"},
        {"2 - Paszport", "2"},
        {"  ", ""},
        {"", ""},
        {"p", "P"},
        {"N - NIP", ""},
        {"3", ""},
    };
    for (const auto& [tekst, typ] : przypadki)
        EXPECT_EQ(TypZTekstu(QString::fromUtf8(tekst)), QString::fromUtf8(typ)) << tekst;
}

TEST(KontoDoPrzyjecia, BlankOrValidNumbersPassInAnyGrouping) {
    // Blank passes. Spaces and dashes are ignored, and changing the last digit or the first one
    // makes the same number fail.
    const std::pair<const char*, bool> przypadki[] = {
        {"", true},
        {"    ", true},
        {"61 1090 1014 0000 0712 1981 2874", true},
        {"61-1090-1014-0000-0712-1981-2874", true},
        {"61109010140000071219812874", true},
        {"61 1090 1014 0000 0712 1981 2875", false},
        {"62109010140000071219812874", false},
    };
    for (const auto& [konto, dobre] : przypadki)
        EXPECT_EQ(KontoDoPrzyjecia(QString::fromUtf8(konto)), dobre) << konto;
}

} // namespace
} // namespace kw
