#include "TableFixture.h"

#include "przelew/tabele/KontaZUS.h"
#include "przelew/tabele/Schemat.h"

#include <QDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

const QString Staged = QStringLiteral(KW_PROGRAM_DIR);

TEST(BlankTables, EveryBlankIsStagedWithItsSchemaAndNoIndex) {
    for (const SchematTabeli* schema : WszystkieSchematy()) {
        SCOPED_TRACE(schema->plikWzorcowy.toStdString());
        EXPECT_EQ(fieldsOf(Staged, schema->plikWzorcowy), schema->kolumny);
    }
    EXPECT_TRUE(QDir(Staged).entryList({QStringLiteral("*.nsx")}, QDir::Files).isEmpty());
}

TEST(BlankTables, LayoutsHaveTheSizesTheConversionsCheck) {
    EXPECT_GE(SchematKontrahentow().kolumny.size(), 25u);
    EXPECT_EQ(SchematPrzelewu().kolumny.size(), 30u);
    const auto width = [](const SchematTabeli& s, const std::string& name) {
        for (const dbf::Field& f : s.kolumny) {
            if (f.name == name)
                return f.width;
        }
        return 0;
    };
    EXPECT_EQ(width(SchematKontrahentow(), "BANK1"), 60);
    EXPECT_EQ(width(SchematKontrahentow(), "NIP"), 13);
}

TEST(BlankTables, OnlyTheContractorBlankIsPreFilled) {
    for (const SchematTabeli* schema : WszystkieSchematy()) {
        if (schema != &SchematKontrahentow()) {
            EXPECT_TRUE(readRows(Staged, schema->plikWzorcowy).empty())
                << schema->plikWzorcowy.toStdString();
        }
    }
}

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
    EXPECT_EQ(column(rows, "NAZWA2"),
              QStringList({QStringLiteral("ubezpieczenia społeczne"),
                           QStringLiteral("ubezpieczenie zdrowotne"), QStringLiteral("FP i FGŚP"),
                           QStringLiteral("FEP")}));
}

} // namespace
} // namespace kw::test
