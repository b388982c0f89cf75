/*
 * Tests for the coded split-payment transfer title, built from a VAT amount, a NIP, an invoice
 * number and an optional description. The title has /VAT/ with the amount to two decimals, using a
 * comma and no grouping. It continues with /IDC/ and the NIP's digits, then /INV/ and the invoice
 * as typed. /TXT/ and the description are added only when the description is not blank. A missing
 * NIP or invoice gives an empty title, an error text, and the missing field named in brakujace.
 */
#include "przelew/zasady/SplitPayment.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

Kwota kwota(const char* tekst) {
    return *Kwota::Parsuj(QString::fromLatin1(tekst));
}

TEST(UtworzTytulSplitPayment, BuildsTheCodedTitle) {
    struct Przypadek {
        const char* vat;
        const char* nip;
        const char* faktura;
        const char* opis;
        const char* tytul;
    } przypadki[] = {
        {"23", "PL 123-456-32-18", "FV 1/2026", "", "/VAT/23,00/IDC/1234563218/INV/FV 1/2026"},
        {"1234.5", "1234563218", "12", "", "/VAT/1234,50/IDC/1234563218/INV/12"},
        {"1234567.89", "1234563218", "12", "", "/VAT/1234567,89/IDC/1234563218/INV/12"},
        {"0", "1234563218", "12", "", "/VAT/0,00/IDC/1234563218/INV/12"},
        {"23", "1234563218", "  FV/7", "", "/VAT/23,00/IDC/1234563218/INV/  FV/7"},
        {"23", "1234563218", "FV/7", "   ", "/VAT/23,00/IDC/1234563218/INV/FV/7"},
        {"23", "1234563218", "FV/7", " za towar",
         "/VAT/23,00/IDC/1234563218/INV/FV/7/TXT/ za towar"},
        // A NIP of letters only passes the empty test and leaves no digits.
        {"23", "brak", "FV/7", "", "/VAT/23,00/IDC//INV/FV/7"},
    };
    for (const auto& p : przypadki) {
        const TytulSplitPayment w =
            UtworzTytulSplitPayment({kwota(p.vat), QString::fromUtf8(p.nip),
                                     QString::fromUtf8(p.faktura), QString::fromUtf8(p.opis)});
        EXPECT_EQ(w.tytul.toStdString(), p.tytul);
        EXPECT_TRUE(w.blad.isEmpty());
        EXPECT_EQ(w.brakujace, BrakujacePole::Zadne);
    }
}

// Blankness is judged after trimming. The NIP is checked before the invoice, so a blank NIP
// together with a blank invoice reports the NIP.
TEST(UtworzTytulSplitPayment, NamesTheMissingFieldNipFirst) {
    struct Przypadek {
        const char* nip;
        const char* faktura;
        const char* blad;
        BrakujacePole pole;
    } przypadki[] = {
        {"", "FV/7", "Brak numeru NIP", BrakujacePole::NIP},
        {"   ", "", "Brak numeru NIP", BrakujacePole::NIP},
        {"1234563218", " ", "Brak numeru faktury", BrakujacePole::NumerFaktury},
    };
    for (const auto& p : przypadki) {
        const TytulSplitPayment w = UtworzTytulSplitPayment(
            {kwota("23"), QString::fromUtf8(p.nip), QString::fromUtf8(p.faktura), {}});
        EXPECT_TRUE(w.tytul.isEmpty());
        EXPECT_EQ(w.blad.toStdString(), p.blad);
        EXPECT_EQ(w.brakujace, p.pole);
    }
}

} // namespace
} // namespace kw
