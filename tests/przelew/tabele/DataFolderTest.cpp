/*
 * Checks how UstalFoldery resolves the data folder and the contractor folder for a program folder,
 * and how PrzygotujFolderDanych fills them. It must run after UstalFoldery, on the Foldery it
 * returned, creating only the tables that are missing by copying the blanks. The tests cover the
 * first start, reuse of folders and tables found in any letter case, the contractor folder read
 * from kontpath.dat, a missing blank, and removal of old .cdx index files.
 */
#include "TableFixture.h"

#include "przelew/tabele/FolderDanych.h"
#include "przelew/tabele/KonwersjeUkladow.h"
#include "przelew/tabele/Schemat.h"
#include "support/ScriptedQuestions.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

TEST(DataFolder, FirstStartCreatesAllFiveTablesFromTheBlanks) {
    // Built without false, the folder holds the blanks but no Dane folder yet.
    TempProgramDir dir;
    const Foldery folders = UstalFoldery(dir.path());
    ASSERT_FALSE(QDir(dir.file(QStringLiteral("Dane"))).exists());

    PrzygotujFolderDanych(folders);

    EXPECT_EQ(fieldsOf(folders.kontrahenci, PlikTabeli::Kontrahenci),
              SchematKontrahentow().kolumny);
    // The contractor table is a copy of its blank, so it starts with the blank's four ZUS rows.
    EXPECT_EQ(readRows(folders.kontrahenci, PlikTabeli::Kontrahenci).size(), 4u);
    EXPECT_EQ(fieldsOf(folders.dane, PlikTabeli::Historia), SchematPrzelewu().kolumny);
    EXPECT_EQ(fieldsOf(folders.dane, PlikTabeli::Zbiorowka), SchematPrzelewu().kolumny);
    EXPECT_EQ(fieldsOf(folders.dane, PlikTabeli::Tytuly), SchematTytulow().kolumny);
    EXPECT_EQ(fieldsOf(folders.dane, PlikTabeli::KlasBud), SchematKlasBud().kolumny);
    // The package table has no blank copied on first start, so no paczka2.dbf appears.
    EXPECT_FALSE(QFile::exists(folders.dane + QStringLiteral("/paczka2.dbf")));
}

TEST(DataFolder, ExistingTablesAreKeptAndAnExistingFolderIsFoundCaseBlind) {
    TempProgramDir dir;
    // A lowercase "dane" is found and reused instead of creating a second data folder.
    QDir(dir.path()).mkdir(QStringLiteral("dane"));
    const Foldery folders = UstalFoldery(dir.path());
    EXPECT_EQ(folders.dane, dir.file(QStringLiteral("dane")));
    // A history table named in mixed case counts as present, so it is neither replaced nor joined
    // by a lowercase copy.
    writeTable(folders.dane, QStringLiteral("HistOper.dbf"), SchematPrzelewu().kolumny,
               {{{"NAZWAD1", QStringLiteral("Żółw")}}});

    PrzygotujFolderDanych(folders);

    EXPECT_EQ(column(readRows(folders.dane, PlikTabeli::Historia), "NAZWAD1"),
              QStringList{QStringLiteral("Żółw")});
    EXPECT_FALSE(QFile::exists(folders.dane + QStringLiteral("/histoper.dbf")));
}

TEST(DataFolder, ContractorFolderComesFromKontpathDat) {
    TempProgramDir dir;
    const QString shared = dir.file(QStringLiteral("wspolne"));
    QDir().mkpath(shared);
    // The first line of kontpath.dat, after its CRLF is dropped, names the contractor folder.
    dir.write(QStringLiteral("kontpath.dat"), shared.toUtf8() + "\r\n");

    const Foldery folders = UstalFoldery(dir.path());
    PrzygotujFolderDanych(folders);

    EXPECT_EQ(folders.kontrahenci, shared);
    EXPECT_TRUE(QFile::exists(shared + QStringLiteral("/kontrah.dbf")));
    // The contractor table is created in the shared folder only.
    EXPECT_FALSE(QFile::exists(folders.dane + QStringLiteral("/kontrah.dbf")));
}

TEST(DataFolder, EmptyKontpathLineMeansTheDataFolder) {
    TempProgramDir dir;
    // A line of only spaces counts as empty, so contractors stay in the data folder.
    dir.write(QStringLiteral("kontpath.dat"), "  \r\n");
    const Foldery folders = UstalFoldery(dir.path());
    EXPECT_EQ(folders.kontrahenci, folders.dane);
}

TEST(DataFolder, MissingBlankLeavesItsTableMissing) {
    TempProgramDir dir;
    // Without its blank, tytulem.dbf cannot be created; the other tables are still created.
    QFile::remove(dir.file(QStringLiteral("tytulem")));
    const Foldery folders = UstalFoldery(dir.path());
    PrzygotujFolderDanych(folders);
    EXPECT_FALSE(QFile::exists(folders.dane + QStringLiteral("/tytulem.dbf")));
    EXPECT_TRUE(QFile::exists(folders.dane + QStringLiteral("/klasbud.dbf")));
}

TEST(DataFolder, ObsoleteIndexFilesOfTheOldKitAreRemoved) {
    ProgramFolder p;
    for (const QString& name : {QStringLiteral("kontrah.cdx"), QStringLiteral("histoper.cdx")})
        QFile(p.data() + QLatin1Char('/') + name).open(QIODevice::WriteOnly);
    // Only the .cdx files go; the history table beside them stays.
    UsunPrzestarzalePliki(p.folders());
    EXPECT_FALSE(p.exists(p.data(), QStringLiteral("kontrah.cdx")));
    EXPECT_FALSE(p.exists(p.data(), QStringLiteral("histoper.cdx")));
    EXPECT_TRUE(p.exists(p.data(), PlikTabeli::Historia));
}

} // namespace
} // namespace kw::test
