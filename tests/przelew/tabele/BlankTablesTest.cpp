/*
 * Checks the blank tables staged in the folder named by KW_PROGRAM_DIR against the schemas from
 * Schemat.h and the built-in dictionary and ZUS entries. Each test reads the blanks back with
 * fieldsOf and readRows, so what is checked is what was written to disk rather than the in-memory
 * lists. The tests cover the column layouts, which blanks hold rows, that no entry was cut to its
 * column width, the form of every classification code and the exact ZUS rows of the contractor
 * blank.
 */
#include "TableFixture.h"

#include "przelew/tabele/KontaZUS.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/WpisySlownikow.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// The build supplies this macro as the folder where the blanks are staged.
const QString Staged = QStringLiteral(KW_PROGRAM_DIR);

TEST(BlankTables, EveryBlankIsStagedWithItsSchemaAndNoIndex) {
    // plikWzorcowy names the blank file for each schema; its header must list exactly the schema's
    // columns.
    for (const SchematTabeli* schema : WszystkieSchematy()) {
        SCOPED_TRACE(schema->plikWzorcowy.toStdString());
        EXPECT_EQ(fieldsOf(Staged, schema->plikWzorcowy), schema->kolumny);
    }
    // No .nsx index may be staged next to the blanks.
    EXPECT_TRUE(QDir(Staged).entryList({QStringLiteral("*.nsx")}, QDir::Files).isEmpty());
}

// Pins the sizes the conversion steps rely on: at least 25 contractor columns, exactly 30 transfer
// columns, BANK1 60 wide and NIP 13 wide.
TEST(BlankTables, LayoutsHaveTheSizesTheConversionsCheck) {
    EXPECT_GE(SchematKontrahentow().kolumny.size(), 25u);
    EXPECT_EQ(SchematPrzelewu().kolumny.size(), 30u);
    const auto width = [](const SchematTabeli& s, const std::string& name) {
        for (const dbf::Field& f : s.kolumny) {
            if (f.name == name)
                return f.width;
        }
        // A missing column yields width 0, so it fails the comparisons below instead of throwing.
        return 0;
    };
    EXPECT_EQ(width(SchematKontrahentow(), "BANK1"), 60);
    EXPECT_EQ(width(SchematKontrahentow(), "NIP"), 13);
}

// Exactly three blanks hold rows (contractors, titles and budget classifications); every other
// blank must be empty.
TEST(BlankTables, OnlyTheContractorAndDictionaryBlanksArePreFilled) {
    for (const SchematTabeli* schema : WszystkieSchematy()) {
        const bool wypelniona = schema == &SchematKontrahentow() || schema == &SchematTytulow() ||
                                schema == &SchematKlasBud();
        EXPECT_EQ(readRows(Staged, schema->plikWzorcowy).empty(), !wypelniona)
            << schema->plikWzorcowy.toStdString();
    }
}

// Read back from the blank file: nothing was cut to its column, Polish letters included.
TEST(BlankTables, DictionaryBlanksCarryEveryEntryWhole) {
    struct Case {
        const SchematTabeli& schema;
        const std::vector<WpisWzorcowy>& entries;
    } cases[] = {{SchematTytulow(), TytulyWzorcowe()}, {SchematKlasBud(), KlasyfikacjeWzorcowe()}};
    // Rows are compared by position, so the blank must keep the entries in the order of
    // TytulyWzorcowe and KlasyfikacjeWzorcowe.
    for (const auto& c : cases) {
        const auto rows = readRows(Staged, c.schema.plikWzorcowy);
        ASSERT_EQ(rows.size(), c.entries.size()) << c.schema.plikWzorcowy.toStdString();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].at(c.schema.kolumny[0].name), c.entries[i].pierwsza);
            EXPECT_EQ(rows[i].at(c.schema.kolumny[1].name), c.entries[i].druga);
            // An entry with a blank first column is rejected even if it was stored as given.
            EXPECT_FALSE(c.entries[i].pierwsza.trimmed().isEmpty());
        }
    }
}

// Section, a chapter of that section, and a paragraph of four digits ending in the source digit 0.
TEST(BlankTables, EveryClassificationCodeIsSectionChapterAndParagraph) {
    // Matches text such as "dz. 123 rozdz. 12345 § 6780": three digits, five digits, then three
    // digits followed by 0.
    const QRegularExpression code(QStringLiteral(R"(^dz\. (\d{3}) rozdz\. (\d{5}) § \d{3}0$)"));
    for (const WpisWzorcowy& k : KlasyfikacjeWzorcowe()) {
        const QRegularExpressionMatch m = code.match(k.druga);
        ASSERT_TRUE(m.hasMatch()) << k.druga.toStdString();
        // The chapter must begin with the section's digits: 12345 passes under 123, while 12445
        // would fail.
        EXPECT_TRUE(m.captured(2).startsWith(m.captured(1))) << k.druga.toStdString();
    }
}

// The contractor blank holds one row per KontaZUS entry in that order, coded 1, 2, 3… from its
// position.
TEST(BlankTables, ContractorBlankCarriesTheAccountsOfZus) {
    const auto rows = readRows(Staged, QStringLiteral("kontrah"));
    ASSERT_EQ(rows.size(), KontaZUS().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(row.at("KOD"), QString::number(i + 1));
        EXPECT_EQ(row.at("NAZWA1"), QStringLiteral("ZUS"));
        EXPECT_EQ(row.at("NAZWA2"), KontaZUS()[i].opis);
        EXPECT_EQ(row.at("KONTO1"), KontaZUS()[i].konto);
        EXPECT_EQ(row.at("BANK1"), QStringLiteral("NBP"));
        EXPECT_EQ(row.at("DLUZNIK"), QStringLiteral("F"));
        EXPECT_EQ(row.at("WIERZYCIEL"), QStringLiteral("T"));
    }
    // Pins the four descriptions and their order, so a change to KontaZUS shows up here.
    EXPECT_EQ(column(rows, "NAZWA2"),
              QStringList({QStringLiteral("ubezpieczenia społeczne"),
                           QStringLiteral("ubezpieczenie zdrowotne"), QStringLiteral("FP i FGŚP"),
                           QStringLiteral("FEP")}));
}

} // namespace
} // namespace kw::test
