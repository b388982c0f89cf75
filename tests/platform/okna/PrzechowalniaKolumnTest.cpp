/*
 * Tests PrzechowalniaKolumn, which saves a header's column order and widths to a CONFIG.INI
 * section and restores them later. Each column is named through kNazwy, under keys such as
 * NAZWA1.Index and NAZWA1.DisplayWidth.
 */
#include "platform/okna/PrzechowalniaKolumn.h"

#include "platform/IniFile.h"
#include "support/TempDir.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace kw {
namespace {

// Lists logical column indexes in their shown order, so moved sections appear as a reordering.
QList<int> kolejnosc(const QHeaderView& naglowek) {
    QList<int> wynik;
    for (int miejsce = 0; miejsce < naglowek.count(); ++miejsce)
        wynik.append(naglowek.logicalIndex(miejsce));
    return wynik;
}

const QStringList kNazwy{"KOD", "NAZWA1", "NIP", "KONTO1"};

class PrzechowalniaKolumnTest : public ::testing::Test {
protected:
    // The model has four columns and no rows, one column per name in kNazwy.
    PrzechowalniaKolumnTest() : model(0, 4) { widok.setModel(&model); }
    QHeaderView& naglowek() { return *widok.horizontalHeader(); }
    PrzechowalniaKolumn przechowalnia() const {
        return PrzechowalniaKolumn(dir.file("CONFIG.INI"), "Kolumny Kontrah", kNazwy);
    }

    test::TempProgramDir dir{false};
    QStandardItemModel model;
    QTableView widok;
};

TEST_F(PrzechowalniaKolumnTest, OrderAndWidthsSurviveARun) {
    naglowek().moveSection(3, 0);
    naglowek().moveSection(2, 1);
    naglowek().resizeSection(1, 250);
    const QList<int> zapisana = kolejnosc(naglowek());
    ASSERT_TRUE(przechowalnia().Zapisz(naglowek()));
    EXPECT_EQ(
        IniFile::Wczytaj(dir.file("CONFIG.INI")).Czytaj("Kolumny Kontrah", "NAZWA1.DisplayWidth"),
        QStringLiteral("250"));

    // A second view on the same model stands in for the next run of the program.
    QTableView nowy;
    nowy.setModel(&model);
    przechowalnia().Przywroc(*nowy.horizontalHeader());
    EXPECT_EQ(kolejnosc(*nowy.horizontalHeader()), zapisana);
    EXPECT_EQ(nowy.horizontalHeader()->sectionSize(1), 250);
}

TEST_F(PrzechowalniaKolumnTest, ValuesThatDoNotFitAreLeftOut) {
    // KOD's index 9 is past the four columns and its width is negative, while NAZWA1's index is
    // not a number and its width is too large. All four are left out. Only NIP.Index=0 applies,
    // moving NIP (logical 2) to the front and giving the order 2, 0, 1, 3.
    dir.write("CONFIG.INI", "[Kolumny Kontrah]\r\nKOD.Index=9\r\nKOD.DisplayWidth=-5\r\n"
                            "NAZWA1.Index=abc\r\nNAZWA1.DisplayWidth=999999\r\nNIP.Index=0\r\n");
    const int szerokosc = naglowek().sectionSize(0);
    przechowalnia().Przywroc(naglowek());
    EXPECT_EQ(kolejnosc(naglowek()), QList<int>({2, 0, 1, 3}));
    // Both rejected widths leave their columns at the header's default size.
    EXPECT_EQ(naglowek().sectionSize(0), szerokosc);
    EXPECT_EQ(naglowek().sectionSize(1), szerokosc);
}

} // namespace
} // namespace kw
