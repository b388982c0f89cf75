/*
 * Tests the package list helpers against a five-row table that OtworzPaczkeTestowa builds in a
 * fresh temporary folder for each test. The fixture's opisy renders each PozycjePaczki entry as
 * its record number, description and an optional tick mark. One expectation therefore checks
 * numbering, text and the marked flag together. The tests delete rows, write ticks back, and read
 * the details of one record.
 */
#include "package/ListaPaczki.h"

#include "package/PaczkaTestowa.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace kw {
namespace {

class ListaPaczki : public ::testing::Test {
protected:
    ListaPaczki() : dir(false) { test::OtworzPaczkeTestowa(paczka, dir.path()); }
    std::vector<QString> opisy() {
        std::vector<QString> wynik;
        for (const PozycjaPaczki& p : PozycjePaczki(paczka))
            wynik.push_back(QString::number(p.rekord) + " " + p.opis + (p.zaznaczony ? " ✓" : ""));
        return wynik;
    }

    test::TempProgramDir dir;
    dbf::Table paczka;
};

TEST_F(ListaPaczki, DeletingMarkedRowsByRecordNumberRenumbersTheRest) {
    // Deleting records 1 and 3 (payers A and C) leaves B, D and E, which the list numbers 1 to 3
    // again rather than 2, 4 and 5.
    UsunRekordy(paczka, {1, 3});
    EXPECT_EQ(opisy(), (std::vector<QString>{"1 B ----> Odbiorca", "2 D ----> Odbiorca",
                                             "3 E ----> Odbiorca"}));
    EXPECT_EQ(LiczbaPrzelewow(3), QStringLiteral("  Liczba przelewów: 3"));
    UsunWszystkie(paczka);
    EXPECT_TRUE(opisy().empty());
}

TEST_F(ListaPaczki, TicksAreWrittenBackToTheirRecords) {
    EXPECT_FALSE(JestZaznaczony(paczka));
    std::vector<PozycjaPaczki> pozycje = PozycjePaczki(paczka);
    pozycje[1].zaznaczony = pozycje[4].zaznaczony = true;
    ZapiszZaznaczenia(paczka, pozycje);
    // Vector indexes 1 and 4 are records 2 and 5, so only those two gain the tick and record 1
    // stays unmarked.
    EXPECT_EQ(opisy()[1], "2 B ----> Odbiorca ✓");
    EXPECT_EQ(opisy()[4], "5 E ----> Odbiorca ✓");
    EXPECT_EQ(opisy()[0], "1 A ----> Odbiorca");
    EXPECT_TRUE(JestZaznaczony(paczka));
}

TEST_F(ListaPaczki, DetailsShowTheAmountGroupedWithTwoDecimals) {
    const SzczegolyPaczki s = Szczegoly(paczka, 4);
    EXPECT_EQ(s.dluznik.first(), "D");
    EXPECT_EQ(s.wierzyciel.first(), "Odbiorca");
    // The stored 1234.5 is shown with a no-break space between thousands and a comma before two
    // decimals.
    EXPECT_EQ(s.kwota, QStringLiteral("Kwota: 1\u00A0234,50"));
}

} // namespace
} // namespace kw
