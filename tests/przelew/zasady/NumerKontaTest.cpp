/*
 * Tests for the account-number check and for building an account by putting two check digits in
 * front of a body. SprawdzNumerKonta is given digits only, so the typed forms first go through
 * TylkoCyfry. Every GenerujRachunek result is fed back into the check, which ties the two
 * functions together. The cases cover typed forms, every single-digit substitution, lengths around
 * the 36-digit limit, and bodies that contain spaces.
 */
#include "przelew/zasady/NumerKonta.h"
#include "przelew/zasady/Znaki.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

const QString NrbZUS = QStringLiteral("83101010230000261395100000");

TEST(SprawdzNumerKonta, JudgesOnlyTheDigitsOfWhatWasTyped) {
    for (const char* wpisany :
         {"83101010230000261395100000", "83 1010 1023 0000 2613 9510 0000",
          "83-1010-1023-0000-2613-9510-0000", "PL83101010230000261395100000",
          "PL 83 1010 1023 0000 2613 9510 0000", "  83101010230000261395100000  "})
        EXPECT_TRUE(SprawdzNumerKonta(TylkoCyfry(QString::fromUtf8(wpisany)))) << wpisany;
}

TEST(SprawdzNumerKonta, AcceptsTheCurrentZusAccounts) {
    for (const char* konto : {"83101010230000261395100000", "78101010230000261395200000",
                              "73101010230000261395300000", "68101010230000261395400000"})
        EXPECT_TRUE(SprawdzNumerKonta(QString::fromLatin1(konto))) << konto;
}

// 26 positions, each with nine other digits, give 234 changed numbers, and every one of them must
// fail.
TEST(SprawdzNumerKonta, FailsWhenAnyOneDigitChanges) {
    for (qsizetype i = 0; i < NrbZUS.size(); ++i) {
        for (char cyfra = '0'; cyfra <= '9'; ++cyfra) {
            QString zmieniony = NrbZUS;
            // Writing the same digit back would leave the valid number unchanged, so that case is
            // skipped.
            if (zmieniony[i] == QLatin1Char(cyfra))
                continue;
            zmieniony[i] = QLatin1Char(cyfra);
            EXPECT_FALSE(SprawdzNumerKonta(zmieniony)) << zmieniony.toStdString();
        }
    }
}

TEST(SprawdzNumerKonta, EdgeLengthsAndEmptyInput) {
    struct Przypadek {
        const char* tekst;
        bool wynik;
    } przypadki[] = {
        {"", false},
        {"   ", false},
        // Only letters reduce to nothing.
        {"abcDEF", false},
        // More than 36 digits fail whatever their sum.
        {"1234567890123456789012345678901234567", false},
        {"0000000000000000000000000000000000000", false},
        {"83101010230000261395100000 83101010230000261395100000", false},
        // 36 digits are still summed.
        {"123456789012345678901234567890123456", false},
        // The old ZUS form is not an NRB.
        {"10101023-26-139-51", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SprawdzNumerKonta(TylkoCyfry(QString::fromLatin1(p.tekst))), p.wynik) << p.tekst;
}

// A hundred consecutive numbers cover every remainder modulo 97, so a length rule that still
// summed would let one of them through.
TEST(SprawdzNumerKonta, NoNumberLongerThan36DigitsPasses) {
    // The 34-digit prefix plus a zero-padded ending from 000 to 099 gives 37 digits.
    for (int koncowka = 0; koncowka < 100; ++koncowka) {
        const QString numer =
            QStringLiteral("8310101023000026139510000012345678") + UzupelnijZerami(koncowka, 3);
        ASSERT_EQ(numer.size(), 37);
        EXPECT_FALSE(SprawdzNumerKonta(numer)) << numer.toStdString();
    }
}

TEST(GenerujRachunek, PutsTheCheckDigitsInFront) {
    struct Przypadek {
        const char* cialo;
        const char* rachunek;
    } przypadki[] = {
        {"101010230000261395100000", "83101010230000261395100000"},
        {"101010230000261395200000", "78101010230000261395200000"},
        // A short body gets check digits of its own kind; 02 is the first tried.
        {"", "04"},
        // 34 digits are the longest body.
        {"1234567890123456789012345678901234", "281234567890123456789012345678901234"},
    };
    // Each generated account must also pass the check itself.
    for (const auto& p : przypadki) {
        const QString wynik = GenerujRachunek(QString::fromLatin1(p.cialo));
        EXPECT_EQ(wynik.toStdString(), p.rachunek) << p.cialo;
        EXPECT_TRUE(SprawdzNumerKonta(wynik)) << p.cialo;
    }
    // A 35-digit body plus its two check digits would make 37 digits, which is past the limit, so
    // the result is empty.
    EXPECT_TRUE(GenerujRachunek(QStringLiteral("12345678901234567890123456789012345")).isEmpty());
}

TEST(GenerujRachunek, KeepsNonDigitsOfTheBodyAndComputesOverItsDigits) {
    const QString rachunek = GenerujRachunek(QStringLiteral("1010 1023 0000 2613 9510 0000"));
    // The check digits go straight before the body with no space, and the body's spaces stay where
    // they were.
    EXPECT_EQ(rachunek, QStringLiteral("831010 1023 0000 2613 9510 0000"));
}

} // namespace
} // namespace kw
