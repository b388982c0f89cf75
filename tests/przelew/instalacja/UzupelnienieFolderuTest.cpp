/*
 * Checks how UzupelnijFolder fills a user's folder from a shipped folder and how the
 * install-layout helpers pick folders. Instalacja pairs two temporary folders, and a test writes
 * release files, calls uzupelnij, may change either side and calls it again, so each later call
 * must act on what the earlier one left. On a first fill the tests expect data files to be copied
 * but not the executable. On an upgrade they expect untouched files to follow the release, edits
 * and removals to stand, new files to arrive, and a file the user already had to be left alone.
 */
#include "przelew/instalacja/UzupelnienieFolderu.h"
#include "przelew/instalacja/FolderUzytkownika.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kw {
namespace {

// A shipped folder (release 1, then release 2) and a user's folder filled from it.
struct Instalacja {
    test::TempProgramDir wydanie{false};
    test::TempProgramDir uzytkownik{false};

    // Returns UzupelnijFolder's success flag, which every test asserts before checking files.
    bool uzupelnij() const { return UzupelnijFolder(wydanie.path(), uzytkownik.path()); }
    bool jest(const char* nazwa) const { return QFile::exists(uzytkownik.file(nazwa)); }
};

TEST(UzupelnienieFolderu, FirstStartBringsEveryShippedFileButNoProgram) {
    Instalacja i;
    i.wydanie.write("Okres.txt", "26M01\r\n");
    i.wydanie.write("Przelew ogólny.wzo", "wzór");
    i.wydanie.write("kwitarka", "ELF");
    // Owner read and execute only, so this entry is a program; the fill must skip it, as checked
    // below.
    QFile(i.wydanie.file("kwitarka")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    ASSERT_TRUE(i.uzupelnij());
    EXPECT_EQ(i.uzytkownik.read("Okres.txt"), "26M01\r\n");
    EXPECT_EQ(i.uzytkownik.read("Przelew ogólny.wzo"), "wzór");
    EXPECT_FALSE(i.jest("kwitarka"));
}

// What the user did with a file of release 1, and what release 2 ships in its place.
TEST(UzupelnienieFolderu, UpgradeKeepsWhatTheUserChanged) {
    struct Case {
        const char* what;
        const char* userFile; // nullptr: the user removed it
        const char* release2; // nullptr: release 2 no longer ships it
        const char* expected; // nullptr: absent after the upgrade
    } cases[] = {
        {"untouched follows the release", "v1", "v2", "v2"},
        {"edited stays", "edited", "v2", "edited"},
        {"removed stays removed", nullptr, "v2", nullptr},
        {"dropped by the release stays", "v1", nullptr, "v1"},
    };
    // Each case builds its own Instalacja, so no state carries over between cases.
    for (const Case& c : cases) {
        Instalacja i;
        i.wydanie.write("Symbol.txt", "v1");
        // The first fill stands for installing release 1; only after it does the case change the
        // user's copy and the release.
        ASSERT_TRUE(i.uzupelnij()) << c.what;
        if (c.userFile)
            i.uzytkownik.write("Symbol.txt", c.userFile);
        else
            QFile::remove(i.uzytkownik.file("Symbol.txt"));
        if (c.release2)
            i.wydanie.write("Symbol.txt", c.release2);
        else
            QFile::remove(i.wydanie.file("Symbol.txt"));

        // The second fill stands for the upgrade to release 2, and its result depends on what the
        // first fill recorded.
        ASSERT_TRUE(i.uzupelnij()) << c.what;
        if (c.expected)
            EXPECT_EQ(i.uzytkownik.read("Symbol.txt"), c.expected) << c.what;
        else
            EXPECT_FALSE(i.jest("Symbol.txt")) << c.what;
    }
}

TEST(UzupelnienieFolderu, UpgradeAddsNewTemplatesAndLists) {
    Instalacja i;
    i.wydanie.write("Okres.txt", "v1");
    ASSERT_TRUE(i.uzupelnij());
    i.wydanie.write("Nowy wzór.wzp", "nowy");
    ASSERT_TRUE(i.uzupelnij());
    EXPECT_EQ(i.uzytkownik.read("Nowy wzór.wzp"), "nowy");
}

// A file the user had before any record (a folder used before installing) is the user's own.
TEST(UzupelnienieFolderu, FileTheUserAlreadyHadIsNotReplaced) {
    Instalacja i;
    // The user's file differs from the shipped one only in letter case; the fill treats them as
    // one name, keeps the user's text and adds no second Okres.txt.
    i.uzytkownik.write("okres.txt", "mine");
    i.wydanie.write("Okres.txt", "shipped");
    ASSERT_TRUE(i.uzupelnij());
    EXPECT_EQ(i.uzytkownik.read("okres.txt"), "mine");
    EXPECT_FALSE(i.jest("Okres.txt"));
}

// FolderPlikowInstalacji maps a bin folder to the share/kwitarka beside it only once that folder
// exists, and gives an empty string before then or when given a folder other than bin.
TEST(FolderUzytkownika, InstalledLayoutIsRecognisedByShareKwitarka) {
    test::TempProgramDir prefix(false);
    QDir().mkpath(prefix.file("bin"));
    EXPECT_EQ(FolderPlikowInstalacji(prefix.file("bin")), QString());
    QDir().mkpath(prefix.file("share/kwitarka"));
    EXPECT_EQ(FolderPlikowInstalacji(prefix.file("bin")), prefix.file("share/kwitarka"));
    EXPECT_EQ(FolderPlikowInstalacji(prefix.file("share")), QString());
}

// A folder the program can write to is returned unchanged by FolderProgramuDlaPliku.
TEST(FolderUzytkownika, WritableProgramFolderStaysTheProgramFolder) {
    test::TempProgramDir staged(false);
    EXPECT_EQ(FolderProgramuDlaPliku(staged.path()), staged.path());
}

} // namespace
} // namespace kw
