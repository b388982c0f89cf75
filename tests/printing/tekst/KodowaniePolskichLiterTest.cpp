/*
 * Checks, byte for byte, how KodujDlaDrukarki writes text for each Polish-letters setting. Under M
 * and L each Polish letter becomes one byte, and under G it becomes three. Other letters keep
 * their Windows-1250 bytes, the no-break space of amounts becomes a plain space, and a character
 * outside Windows-1250 becomes one fixed byte. Any setting other than upper-case M, L or G,
 * including lower case and the empty string, yields an empty result. A second test ties the named
 * helpers NaMazowie, NaLatin2 and ZnakiGenerowane to the setting codes M, L and G.
 */
#include "printing/tekst/KodowaniePolskichLiter.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

struct Przypadek {
    const char* tekst; // UTF-8
    const char* polskieZnaki;
    const char* bajty; // hex
};

TEST(KodowaniePolskichLiter, EveryCodingByteForByte) {
    const Przypadek przypadki[] = {
        {"ół", "M", "a2 92"},
        {"ół", "L", "a2 88"},
        {"ół", "G", "6f 08 27 6c 08 2f"},
        {"ąćęłńóśźż", "M", "86 8d 91 92 a4 a2 9e a6 a7"},
        {"ĄĆĘŁŃÓŚŹŻ", "M", "8f 95 90 9c a5 a3 98 a0 a1"},
        {"ąćęłńóśźż", "L", "a5 86 a9 88 e4 a2 98 ab be"},
        {"ĄĆĘŁŃÓŚŹŻ", "L", "a4 8f a8 9d e3 e0 97 8d bd"},
        {"ąćęłńóśźż", "G", "61082c 630827 65082c 6c082f 6e0827 6f0827 730827 7a0827 7a082d"},
        {"ĄĆĘŁŃÓŚŹŻ", "G", "41082c 430827 45082c 4c082f 4e0827 4f0827 530827 5a0827 5a082d"},
        // Other letters keep their Windows-1250 bytes in every coding.
        {"Ab1 é§", "M", "41 62 31 20 e9 a7"},
        {"Ab1 é§", "L", "41 62 31 20 e9 a7"},
        {"Ab1 é§", "G", "41 62 31 20 e9 a7"},
        // The thousands separator of amounts prints as a space on every printer.
        {"1\u00a0234,56", "M", "31 20 32 33 34 2c 35 36"},
        {"1\u00a0234,56", "L", "31 20 32 33 34 2c 35 36"},
        {"1\u00a0234,56", "G", "31 20 32 33 34 2c 35 36"},
        // Beyond Windows-1250.
        {"Ж", "M", "3f"},
        // Only the three codes of the setting print anything.
        {"ół", "X", ""},
        {"ół", "m", ""},
        {"ół", "", ""},
    };
    // The failure message names both the text and the code, so a failing row of the table can be
    // found.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(KodujDlaDrukarki(QString::fromUtf8(p.tekst), QString::fromLatin1(p.polskieZnaki))
                      .toHex(' '),
                  QByteArray::fromHex(p.bajty).toHex(' '))
            << p.tekst << " / " << p.polskieZnaki;
}

TEST(KodowaniePolskichLiter, NamedConversionsMatchTheSetting) {
    const QString tekst = QStringLiteral("Łódź, żółw");
    EXPECT_EQ(NaMazowie(tekst), KodujDlaDrukarki(tekst, QStringLiteral("M")));
    EXPECT_EQ(NaLatin2(tekst), KodujDlaDrukarki(tekst, QStringLiteral("L")));
    EXPECT_EQ(ZnakiGenerowane(tekst), KodujDlaDrukarki(tekst, QStringLiteral("G")));
}

} // namespace
} // namespace kw
