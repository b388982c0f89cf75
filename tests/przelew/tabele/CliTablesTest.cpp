/*
 * Runs the command-line tool through runCli and checks its exit code and output for four commands.
 * These are: writing blanks into a folder, dumping a table as CSV, listing a table's columns and
 * tags, and checking a table. Each test prepares its table files with the fixture helpers before
 * calling the tool.
 */
#include "TableFixture.h"

#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/Schemat.h"

#include "support/Cli.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

TEST(CliTables, BlanksAreWrittenFromTheSchema) {
    TempProgramDir dir(false);
    // "tables blanks" writes every schema's blank into the given empty folder.
    ASSERT_EQ(runCli({"tables", "blanks", dir.path()}).exitCode, 0);
    for (const SchematTabeli* schema : WszystkieSchematy())
        EXPECT_EQ(fieldsOf(dir.path(), schema->plikWzorcowy), schema->kolumny);
}

TEST(CliTables, DumpWritesUtf8CsvQuotingWhatNeedsIt) {
    TempProgramDir dir(false);
    // One filled row and one empty row, with a value that needs CSV quoting.
    writeTable(dir.path(), QStringLiteral("t.dbf"),
               {dbf::Character("NAZWA", 30), dbf::Numeric("KWOTA", 10, 2), dbf::Logical("ZAZN")},
               {{{"NAZWA", "Żółć, \"Gęś\""}, {"KWOTA", "12.5"}, {"ZAZN", "T"}}, {}});

    const CliResult r = runCli({"dbf", "dump", dir.file(QStringLiteral("t.dbf"))});

    EXPECT_EQ(r.exitCode, 0);
    // Lines end in CRLF; a value holding a comma or quotes is wrapped in quotes with inner quotes
    // doubled; numerics get their two decimals (12.5 becomes 12.50); the empty row becomes two
    // commas.
    EXPECT_EQ(r.out, QStringLiteral("NAZWA,KWOTA,ZAZN\r\n\"Żółć, \"\"Gęś\"\"\",12.50,T\r\n,,\r\n"));
}

TEST(CliTables, InfoListsColumnsAndTags) {
    ProgramFolder p;
    dbf::Table table;
    // OtworzKontrahentow creates the contractor table with its tag, and Close lets the tool open
    // the file afterwards.
    OtworzKontrahentow(table, p.folders());
    table.Close();

    const CliResult r =
        runCli({"dbf", "info", p.folders().kontrahenci + QStringLiteral("/kontrah.dbf")});

    EXPECT_EQ(r.exitCode, 0);
    // The four rows are the ZUS rows of the blank, and the column count matches the contractor
    // schema.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Wiersze: 4 (widoczne 4)\nKolumny: 25\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("  BANK1      C 60 0\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Tag: NAZWA1 (NAZWA1)\n")));
}

TEST(CliTables, CheckPassesAGoodTableAndFailsADamagedOne) {
    TempProgramDir dir;
    // A TempProgramDir built without false holds the blanks, so its kontrah table is a well-formed
    // table of four rows.
    const CliResult good = runCli({"dbf", "check", dir.file(QStringLiteral("kontrah"))});
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.out, QStringLiteral("Tabela poprawna, wierszy: 4.\n"));

    // A file of only four bytes must make check exit with 1 and write its reason to stderr.
    dir.write(QStringLiteral("zepsuta.dbf"), QByteArray("\x03\x7c\x01\x01", 4));
    const CliResult bad = runCli({"dbf", "check", dir.file(QStringLiteral("zepsuta.dbf"))});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_FALSE(bad.err.isEmpty());
}

} // namespace
} // namespace kw::test
