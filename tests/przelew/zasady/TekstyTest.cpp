/*
 * Tests for small text helpers that convert quotes and apostrophes, strip quotes and pipes, swap
 * commas for dots, take initials, double hyphens, remove no-break spaces, and split text at a
 * separator. The helpers share one signature, so a single table of function pointers drives the
 * first test. The round-trip test checks that quotes turned into apostrophe pairs come back
 * unchanged.
 */
#include "przelew/zasady/Teksty.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using Funkcja = QString (*)(const QString&);

struct Przypadek {
    const char* nazwa;
    Funkcja funkcja;
    const char* tekst;
    const char* wynik;
};

TEST(Teksty, EachFunctionByItsCases) {
    // ApostrofyNaCudzyslow turns each pair of apostrophes into a quote and collapses runs of
    // quotes, so four apostrophes give one quote and a lone apostrophe stays. UsunCudzyslowIKreski
    // drops quotes, collapses repeated pipes and drops trailing ones. PierwszeLitery skips words
    // that start with a non-ASCII letter. In these cases PodwojMyslniki doubles hyphens up to
    // index 12 and leaves later ones alone. UsunSpacje removes no-break spaces and keeps ordinary
    // ones.
    const Przypadek przypadki[] = {
        {"CudzyslowNaApostrofy", CudzyslowNaApostrofy, "Firma \"ABC\" S.A.", "Firma ''ABC'' S.A."},
        {"CudzyslowNaApostrofy", CudzyslowNaApostrofy, "O'Neil", "O'Neil"},
        {"ApostrofyNaCudzyslow", ApostrofyNaCudzyslow, "Firma ''ABC'' S.A.", "Firma \"ABC\" S.A."},
        {"ApostrofyNaCudzyslow", ApostrofyNaCudzyslow, "''''", "\""},
        {"ApostrofyNaCudzyslow", ApostrofyNaCudzyslow, "'''", "\"'"},
        {"ApostrofyNaCudzyslow", ApostrofyNaCudzyslow, "O'Neil'", "O'Neil'"},
        {"ApostrofyNaCudzyslow", ApostrofyNaCudzyslow, "a\"\"\"b", "a\"b"},
        {"PodwojCudzyslow", PodwojCudzyslow, "\"A\" B", "\"\"A\"\" B"},
        {"UsunCudzyslowIKreski", UsunCudzyslowIKreski, "\"A|B\"|", "A|B"},
        {"UsunCudzyslowIKreski", UsunCudzyslowIKreski, "A||B", "A|B"},
        {"UsunCudzyslowIKreski", UsunCudzyslowIKreski, "A|||", "A"},
        {"UsunCudzyslowIKreski", UsunCudzyslowIKreski, "|", ""},
        {"PrzecinekNaKropke", PrzecinekNaKropke, "1,5, 2,25", "1.5. 2.25"},
        {"PierwszeLitery", PierwszeLitery, "Przedsiębiorstwo Usług \"Rolnych\" 2 x", "PUR2x"},
        {"PierwszeLitery", PierwszeLitery, " ćma Łąka ok", "o"},
        {"PierwszeLitery", PierwszeLitery, "", ""},
        {"PodwojMyslniki", PodwojMyslniki, "10101023-26-139-51", "10101023--26--139-51"},
        {"PodwojMyslniki", PodwojMyslniki, "12-34", "12--34"},
        {"PodwojMyslniki", PodwojMyslniki, "1234567890123-4-", "1234567890123-4-"},
        {"PodwojMyslniki", PodwojMyslniki, "123456789012-3-", "123456789012--3-"},
        {"UsunSpacje", UsunSpacje, "1\u00a0234\u00a0567,89 zł", "1234567,89 zł"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(p.funkcja(QString::fromUtf8(p.tekst)).toStdString(), p.wynik)
            << p.nazwa << ": " << p.tekst;
    }
}

TEST(Teksty, QuotesSurviveTheHistoryRoundTrip) {
    for (const char* nazwa : {"Firma \"ABC\"", "\"X\" \"Y\"", "bez cudzysłowu", "\""}) {
        const QString n = QString::fromUtf8(nazwa);
        EXPECT_EQ(ApostrofyNaCudzyslow(CudzyslowNaApostrofy(n)), n) << nazwa;
    }
}

// The text splits at the first separator only, after leading whitespace is trimmed from the whole
// text. Trailing spaces and spaces around the separator are kept.
TEST(Teksty, PodzielTekst) {
    struct Podzial {
        const char* tekst;
        const char* pierwszy;
        const char* drugi;
    } przypadki[] = {
        {"  A#B", "A", "B"},   {"AB", "AB", ""},           {"#B", "", "B"}, {"A#", "A", ""},
        {"A#B#C", "A", "B#C"}, {" A #  B ", "A ", "  B "}, {"", "", ""},
    };
    for (const auto& p : przypadki) {
        const PodzielonyTekst w = PodzielTekst(QString::fromUtf8(p.tekst), QLatin1Char('#'));
        EXPECT_EQ(w.pierwszy.toStdString(), p.pierwszy) << p.tekst;
        EXPECT_EQ(w.drugi.toStdString(), p.drugi) << p.tekst;
    }
}

} // namespace
} // namespace kw
