/*
 * Tests for building payment accounts from an identifier: the tax micro-account from a NIP or
 * PESEL, and the ZUS account from a NIP and a declaration range. Each call returns a
 * WygenerowanyRachunek. In every case below the account is empty whenever an error text is set,
 * and the error is empty whenever an account is built. The expected error texts are kept as
 * constants so the strings must match exactly.
 */
#include "przelew/zasady/RachunkiPlatnicze.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

const QString BlednyNIP = QStringLiteral("Niepoprawny numer NIP");
const QString BrakNIP = QStringLiteral("Brak numeru NIP");
const QString BrakPESEL = QStringLiteral("Brak numeru PESEL");
const QString BlednyPESEL = QStringLiteral("Numer PESEL musi mieć 11 cyfr");
const QString NIPLubPesel = QStringLiteral("Koniecznie jest wybranie NIP lub Pesel");

// One row type is shared by both tables. The error is left empty when an account is expected.
struct Przypadek {
    const char* typ;
    const char* identyfikator;
    const char* rachunek;
    QString blad;
};

// Only "N - NIP" and "P - PESEL" build an account. The other types listed, even one given a valid
// NIP, get the NIP-or-PESEL error.
TEST(MikrorachunekPodatkowy, ByIdentifierType) {
    // A PL prefix in either case is dropped. A foreign prefix such as DE is rejected here,
    // although SprawdzNIP alone accepts text with letters. A PESEL must be exactly eleven digits
    // after outer spaces are trimmed, so an inner space fails.
    const Przypadek przypadki[] = {
        {"N - NIP", "123-456-32-18", "88101000712222123456321800", {}},
        {"N - NIP", "PL 1234563218", "88101000712222123456321800", {}},
        {"N - NIP", "pl 123 456 32 18", "88101000712222123456321800", {}},
        {"N - NIP", "1234563219", "", BlednyNIP},
        // Nothing is built from an identifier that is not one.
        {"N - NIP", "", "", BrakNIP},
        {"N - NIP", "   ", "", BrakNIP},
        {"N - NIP", "abcdefghij", "", BlednyNIP},
        {"N - NIP", "DE123456789", "", BlednyNIP},
        {"N - NIP", "12345X63218", "", BlednyNIP},
        {"N - NIP", "12345632180", "", BlednyNIP},
        {"P - PESEL", "44051401359", "27101000712221440514013590", {}},
        {"P - PESEL", " 44051401359 ", "27101000712221440514013590", {}},
        {"P - PESEL", "", "", BrakPESEL},
        {"P - PESEL", "  ", "", BrakPESEL},
        {"P - PESEL", "4405140135", "", BlednyPESEL},
        {"P - PESEL", "440514013590", "", BlednyPESEL},
        {"P - PESEL", "4405 1401359", "", BlednyPESEL},
        {"P - PESEL", "4405140135X", "", BlednyPESEL},
        {"P - PESEL", "abcdefghijk", "", BlednyPESEL},
        {"R - REGON", "123456785", "", NIPLubPesel},
        {"1 - Dowód osobisty", "ABC123456", "", NIPLubPesel},
        {"2 - Paszport", "AB1234567", "", NIPLubPesel},
        {"", "1234563218", "", NIPLubPesel},
    };
    for (const auto& p : przypadki) {
        const WygenerowanyRachunek w =
            MikrorachunekPodatkowy(QString::fromUtf8(p.typ), QString::fromUtf8(p.identyfikator));
        EXPECT_EQ(w.rachunek.toStdString(), p.rachunek) << p.typ << " " << p.identyfikator;
        EXPECT_EQ(w.blad, p.blad) << p.typ << " " << p.identyfikator;
    }
}

TEST(RachunekZUS, ByDeclarationRange) {
    const Przypadek przypadki[] = {
        {"01-39", "123-456-32-18", "68600000020260011234563218", {}},
        {"40-49", "1234563218", "75600000020260401234563218", {}},
        {"50-59", "1234563218", "37600000020260501234563218", {}},
        {"70-79", "1234563218", "58600000020260701234563218", {}},
        {"80-89", "1234563218", "20600000020260801234563218", {}},
        {"płatnik zagraniczny", "1234563218", "33600000020260001234563218", {}},
        // The NIP is reduced to digits first, so a prefix does not skip the check.
        {"01-39", "PL1234563218", "68600000020260011234563218", {}},
        {"01-39", "PL1234563219", "", BlednyNIP},
        {"01-39", "123456321", "", BlednyNIP},
        {"01-39", "", "", BrakNIP},
        {"01-39", "  ", "", BrakNIP},
        {"01-39", "abcdefghij", "", BlednyNIP},
        {"01-39", "1234563218x", "", BlednyNIP},
    };
    for (const auto& p : przypadki) {
        // The arguments come in the opposite order to MikrorachunekPodatkowy: the identifier
        // first, then the declaration range.
        const WygenerowanyRachunek w =
            RachunekZUS(QString::fromUtf8(p.identyfikator), QString::fromUtf8(p.typ));
        EXPECT_EQ(w.rachunek.toStdString(), p.rachunek) << p.typ << " " << p.identyfikator;
        EXPECT_EQ(w.blad, p.blad) << p.typ << " " << p.identyfikator;
    }
}

// Trace for NIP 1234563218 and range "40-49". Two check digits come first. The 11-digit base sits
// at positions 2 to 12. The range start 40, zero-padded to "040", sits at 13 to 15. The ten NIP
// digits fill 16 to 25, giving 26 in all.
TEST(RachunekZUS, PutsBaseAndRangeInPlace) {
    const QString r = RachunekZUS(QStringLiteral("1234563218"), QStringLiteral("40-49")).rachunek;
    ASSERT_EQ(r.size(), 26);
    EXPECT_EQ(r.mid(2, 11), QStringLiteral("60000002026"));
    EXPECT_EQ(r.mid(13, 3), QStringLiteral("040"));
}

} // namespace
} // namespace kw
