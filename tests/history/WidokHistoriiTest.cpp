/*
 * Tests three helpers of the history view that need no table. One chooses the details group from a
 * record's kind and code, one chooses the sort tag and message for a column, and one tells whether
 * the search bar's text matches a row of cells.
 */
#include "history/GrupaSzczegolow.h"
#include "history/PasekSzukania.h"
#include "history/SortowanieHistorii.h"

#include <gtest/gtest.h>

namespace kw::test {
namespace {

// A known kind decides alone, in any case. With an empty kind, a code starting with Z or z marks
// ZUS and any other code gives the general group. XYZ with code "__" is general too.
TEST(GrupaSzczegolow, TheKindDecidesAndAZFormCodeMarksZusOnlyWithoutOne) {
    const struct {
        const char *typ, *kod;
        GrupaSzczegolow grupa;
    } przypadki[] = {
        {"WZZ", "P4", GrupaSzczegolow::ZUS},     {"wzz", "", GrupaSzczegolow::ZUS},
        {"WZP", "Z1", GrupaSzczegolow::Podatek}, {"wzp", "P4", GrupaSzczegolow::Podatek},
        {"WZO", "Z1", GrupaSzczegolow::Ogolny},  {"", "Z1", GrupaSzczegolow::ZUS},
        {"", "zb", GrupaSzczegolow::ZUS},        {"", "P4", GrupaSzczegolow::Ogolny},
        {"", "", GrupaSzczegolow::Ogolny},       {"XYZ", "__", GrupaSzczegolow::Ogolny},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(GrupaRekordu(QString::fromLatin1(p.typ), QString::fromLatin1(p.kod)), p.grupa)
            << p.typ << " / " << p.kod;
}

// Column names are matched without regard to case and give the upper-case tag. Any other column,
// including the empty name, gives no sorting.
TEST(SortowanieHistorii, ThreeColumnsChooseTheirTagAndMessage) {
    const struct {
        const char *pole, *tag, *komunikat;
    } przypadki[] = {
        {"DATA", "DATA", "Zapisy zostały posortowane według DATY."},
        {"nazwad1", "NAZWAD1", "Zapisy zostały posortowane według NAZWY DŁUŻNIKA."},
        {"NazwaW1", "NAZWAW1", "Zapisy zostały posortowane według NAZWY WIERZYCIELA."},
    };
    for (const auto& p : przypadki) {
        const auto s = SortowaniePola(QString::fromLatin1(p.pole));
        ASSERT_TRUE(s) << p.pole;
        EXPECT_EQ(s->tag, QString::fromLatin1(p.tag));
        EXPECT_EQ(s->komunikat, QString::fromUtf8(p.komunikat));
    }
    for (const char* inne : {"DATAP", "KWOTA", "RODZAJ", "NAZWAD2", ""})
        EXPECT_FALSE(SortowaniePola(QString::fromLatin1(inne))) << inne;
}

// The text is looked for in every cell without regard to case. As whole words, "zakład" matches
// but the fragments "energet" and "234,5" do not. An empty text matches nothing, and "(" finds no
// match.
TEST(PasekSzukania, FindsTextInAnyColumnCaseBlindOrAsAWholeWord) {
    const QStringList wiersz{QStringLiteral("P4"), QStringLiteral("10.12.2026"),
                             QStringLiteral("Zakład Energetyczny"), QStringLiteral("1 234,56")};
    const struct {
        const char* szukany;
        bool caleSlowa, pasuje;
    } przypadki[] = {
        {"ENERGET", false, true},   {"energet", true, false}, {"zakład", true, true},
        {"10.12", false, true},     {"234,5", false, true},   {"234,5", true, false},
        {"Kowalski", false, false}, {"", false, false},       {"(", false, false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WierszPasuje(wiersz, QString::fromUtf8(p.szukany), p.caleSlowa), p.pasuje)
            << p.szukany << (p.caleSlowa ? " (whole words)" : "");
}

} // namespace
} // namespace kw::test
