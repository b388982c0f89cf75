/*
 * Exercises the backup and restore commands of the command-line program. The fixture builds a
 * program folder holding a Dane subfolder with one table, plus a second temporary folder that
 * receives the archive. The first test backs up, deletes the table, restores it, then damages the
 * archive and expects exit 1 with one line on stderr. The second test feeds incomplete or overlong
 * argument lists and expects exit 2 with the usage line of that subcommand.
 */
#include "dbf/Table.h"
#include "support/Cli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

class ArchiveCommand : public ::testing::Test {
protected:
    ArchiveCommand() {
        // The Dane folder has to exist before the table is created inside it.
        QDir().mkpath(dane());
        dbf::Table::Create(dane().toStdString(), "kontrah.dbf", {dbf::Character("NAZWA", 10)});
    }
    QString dane() const { return program.filePath("Dane"); }
    QString zip() const { return obok.filePath("kopia.zip"); }

    // The archive goes into obok, apart from the program folder it archives.
    QTemporaryDir program, obok;
};

TEST_F(ArchiveCommand, ABackupRestoresAndADamagedOneFailsWithAMessage) {
    const CliResult kopia = runCli({"backup", "--dir", program.path(), "--out", zip()});
    EXPECT_EQ(kopia.exitCode, 0) << kopia.err.toStdString();
    EXPECT_EQ(kopia.out, "Zapisano kopię danych w pliku " + zip() + " (plików: 1).\n");
    QFile::remove(dane() + "/kontrah.dbf");

    const CliResult odtworzenie = runCli({"restore", zip(), "--dir", program.path()});
    EXPECT_EQ(odtworzenie.exitCode, 0) << odtworzenie.err.toStdString();
    EXPECT_EQ(odtworzenie.out, "Odtworzono dane z pliku " + zip() + " (plików: 1).\n");
    EXPECT_TRUE(QFile::exists(dane() + "/kontrah.dbf"));

    // Cutting the archive to 40 bytes leaves a file that can no longer be read as ZIP.
    QFile::resize(zip(), 40);
    const CliResult zly = runCli({"restore", zip(), "--dir", program.path()});
    EXPECT_EQ(zly.exitCode, 1);
    EXPECT_EQ(zly.out, "");
    EXPECT_EQ(zly.err, "Plik " + zip() + " nie jest poprawnym archiwum ZIP.\n");
}

TEST_F(ArchiveCommand, WrongArgumentsShowTheUsage) {
    const std::vector<QStringList> zle = {
        {"backup", "--dir", program.path()},
        {"backup", "--out", zip()},
        {"backup", "--dir", program.path(), "--out", zip(), "nadmiar"},
        {"restore", zip()},
        {"restore", "--dir", program.path()},
    };
    for (const QStringList& argumenty : zle) {
        const CliResult r = runCli(argumenty);
        EXPECT_EQ(r.exitCode, 2) << argumenty.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("Użycie: kwitarka-cli " + argumenty.first()));
    }
}

} // namespace
} // namespace kw::test
