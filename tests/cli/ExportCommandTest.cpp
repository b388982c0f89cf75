/*
 * Tests the export command, which turns a saved .zbrk file of transfers into a bank import file.
 * Each test writes the .zbrk with ZapiszZbiorowke and runs the CLI. Exit 0 means every transfer
 * was written. Exit 3 means some transfers were skipped but the file was still written, exit 1
 * means the output could not be written, and exit 2 means the arguments were wrong.
 */
#include "support/Cli.h"
#include "support/Zbiorowki.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Only the creditor's name and account differ between rows, so an empty kontoW makes a transfer
// incomplete.
Wiersz przelew(const QString& wierzyciel, const QString& kontoW) {
    return {{"DATA", "20240315"},
            {"TYP_WYDRUK", "WZO"},
            {"KWOTA", "10.00"},
            {"NAZWAD1", "Jan"},
            {"KONTOD", "61109010140000071219812874"},
            {"NAZWAW1", wierzyciel},
            {"KONTOW", kontoW},
            {"TYTULEM1", "FV"}};
}

class ExportCommand : public ::testing::Test {
protected:
    QString zbrk() const { return katalog.filePath("marzec.zbrk"); }
    QString wynik() const { return katalog.filePath("Bank.imp"); }
    QTemporaryDir katalog;
};

TEST_F(ExportCommand, WritesTheFileAndEndsInPartWhenRecordsAreSkipped) {
    ZapiszZbiorowke(katalog.path(), "marzec.zbrk",
                    {przelew("Zet", "27114020040000300201355387"), przelew("Wpłata", "")});
    const CliResult r = runCli({"export", "elixir", zbrk(), "--out", wynik()});
    // One transfer is skipped for lacking data, yet the file holds the other, and the exit code is
    // 3 rather than 1.
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "Wyeksportowano 1 z 2 przelewów\n");
    EXPECT_EQ(r.err, "Błąd: Brak kompletu danych dla przelewu do Wpłata \n");
    QFile plik(wynik());
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), "110,20240315,1000,10901014,0,\"61109010140000071219812874\","
                              "\"27114020040000300201355387\",\"Jan  \",\"Zet  \",0,11402004,"
                              "\"FV \",\"\",\"\",\"51\"\r\n");
}

TEST_F(ExportCommand, EndsWellWhenEveryRecordIsWritten) {
    ZapiszZbiorowke(katalog.path(), "marzec.zbrk", {przelew("Zet", "27114020040000300201355387")});
    const CliResult r = runCli({"export", "videotel", zbrk(), "--out", wynik()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // With a single transfer the count takes the singular noun, "przelewu" instead of "przelewów".
    EXPECT_EQ(r.out, "Wyeksportowano 1 z 1 przelewu\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(ExportCommand, FailsWithoutAFileWhenItCannotWrite) {
    ZapiszZbiorowke(katalog.path(), "marzec.zbrk", {przelew("Zet", "27114020040000300201355387")});
    // The brak subfolder does not exist, so the file cannot be created, and no partial file may
    // appear.
    const QString zla = katalog.filePath("brak/Bank.imp");
    const CliResult r = runCli({"export", "videotel", zbrk(), "--out", zla});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "BŁĄD !: Nie można zapisać pliku " + zla + ".\n");
    EXPECT_FALSE(QFile::exists(zla));
}

TEST_F(ExportCommand, WrongArgumentsShowTheUsage) {
    // These lists cover no kind, an unknown kind, a missing --out, a misspelt option and an extra
    // argument.
    const std::vector<QStringList> zle = {
        {"export"},
        {"export", "csv", zbrk(), "--out", wynik()},
        {"export", "elixir", zbrk()},
        {"export", "elixir", zbrk(), "--do", wynik()},
        {"export", "elixir", zbrk(), "--out", wynik(), "nadmiar"},
    };
    for (const QStringList& argumenty : zle) {
        const CliResult r = runCli(argumenty);
        EXPECT_EQ(r.exitCode, 2) << argumenty.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("Użycie: kwitarka-cli export")) << r.err.toStdString();
    }
}

} // namespace
} // namespace kw::test
