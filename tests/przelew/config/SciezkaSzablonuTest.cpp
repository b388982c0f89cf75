/*
 * Tests the two conversions between a template's absolute path and the text stored in the config.
 * SciezkaSzablonuDoZapisu stores paths under the program folder relative to it, with a leading
 * backslash. SciezkaSzablonuZOdczytu resolves stored text under the program folder whatever its
 * separators, drive letter, letter case or leading Windows program folder. The last test passes a
 * previously stored value to the writer and checks that writing and then reading returns the
 * chosen file.
 */
#include "przelew/config/SciezkaSzablonu.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Every case is checked with and without a trailing slash on the folder. "." and ".." segments are
// normalised first. f + "x" only shares a prefix with the folder, so it counts as outside and
// stays absolute. An empty path stays empty.
TEST(SciezkaSzablonu, StoredRelativeToTheProgramFolder) {
    const test::TempProgramDir dir(false);
    const QString f = dir.path();
    struct Przypadek {
        QString sciezka, zapisana;
    };
    const Przypadek przypadki[] = {
        {f + "/Formularze/Przelew.wzo", "\\Formularze\\Przelew.wzo"},
        {f + "/P.wzp", "\\P.wzp"},
        {f + "/./Formularze/../X.wzo", "\\X.wzo"},
        {f + "x/Obcy.wzo", f + "x/Obcy.wzo"},
        {"/usr/share/wzory/Obcy.wzo", "/usr/share/wzory/Obcy.wzo"},
        {"", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.sciezka.toStdString());
        EXPECT_EQ(SciezkaSzablonuDoZapisu(p.sciezka, f), p.zapisana);
        EXPECT_EQ(SciezkaSzablonuDoZapisu(p.sciezka, f + "/"), p.zapisana);
    }
}

// Existing files are found in any case, component by component. A drive letter or a leading
// separator is ignored, and forward slashes work too. A missing file is placed under the folder as
// written. A leading folder is dropped only when the rest names an existing file:
// "\Kwitarka\Przelew.wzo" gives f/Przelew.wzo, while "\Kwitarka\Brak.wzo" keeps Kwitarka as a
// subfolder. A bare "C:" gives an empty path.
TEST(SciezkaSzablonu, ReadAgainstTheProgramFolderIgnoringCase) {
    const test::TempProgramDir dir(false);
    dir.write("Formularze/Przelew.wzo", "");
    dir.write("Przelew.wzo", "");
    dir.write(QStringLiteral("Przelew ogólny - 1 formularz.wzo"), "");
    const QString f = dir.path();
    const QString istniejacy = f + "/Formularze/Przelew.wzo";
    const QString ogolny = f + QStringLiteral("/Przelew ogólny - 1 formularz.wzo");
    struct Przypadek {
        QString wartosc, sciezka;
    };
    const Przypadek przypadki[] = {
        {"\\Formularze\\Przelew.wzo", istniejacy},
        {"\\FORMULARZE\\przelew.WZO", istniejacy},
        {"D:\\formularze\\PRZELEW.wzo", istniejacy},
        {"c:/formularze/przelew.wzo", istniejacy},
        {"/Formularze/Przelew.wzo", istniejacy},
        {"Formularze\\Przelew.wzo", istniejacy},
        {"\\Formularze\\Nowy.wzo", f + "/Formularze/Nowy.wzo"},
        // The Windows program keeps its own folder in the path.
        {QStringLiteral("\\Kwitarka\\Przelew ogólny - 1 formularz.wzo"), ogolny},
        {QStringLiteral("C:\\Program Files\\kwitarka\\PRZELEW OGÓLNY - 1 formularz.WZO"), ogolny},
        {"\\Kwitarka\\Przelew.wzo", f + "/Przelew.wzo"},
        {"\\Kwitarka\\Formularze\\Przelew.wzo", istniejacy},
        {"\\Kwitarka\\Brak.wzo", f + "/Kwitarka/Brak.wzo"},
        {"/usr/share/wzory/Obcy.wzo", "/usr/share/wzory/Obcy.wzo"},
        {"C:", ""},
        {"", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wartosc.toStdString());
        EXPECT_EQ(SciezkaSzablonuZOdczytu(p.wartosc, f), p.sciezka);
    }
}

// A value that still names the chosen file is written back as it was read; a new choice keeps
// the Windows program's own folder in front. Either way both programs find the same file.
TEST(SciezkaSzablonu, WrittenSoThatTheWindowsProgramFindsTheSameFile) {
    const test::TempProgramDir dir(false);
    dir.write("Przelew.wzo", "");
    dir.write("Formularze/Inny.wzo", "");
    const QString f = dir.path();
    struct Przypadek {
        QString zapisana, wybrana, doZapisu;
    };
    // A stored value that still resolves to the chosen file is written verbatim, drive letter and
    // case included. Otherwise the stored value's leading Windows folders ("\Kwitarka\", "\Program
    // Files\Kwitarka\") are put in front of the new relative path, without the drive. A stored
    // value with no such folder, or one whose file is missing, such as "\Kwitarka\Brak.wzo", adds
    // nothing. An empty choice gives empty, and an outside path stays absolute.
    const Przypadek przypadki[] = {
        {"\\Kwitarka\\Przelew.wzo", f + "/Przelew.wzo", "\\Kwitarka\\Przelew.wzo"},
        {"D:\\przelew.WZO", f + "/Przelew.wzo", "D:\\przelew.WZO"},
        {"\\Kwitarka\\Przelew.wzo", f + "/Formularze/Inny.wzo", "\\Kwitarka\\Formularze\\Inny.wzo"},
        {"C:\\Program Files\\Kwitarka\\Formularze\\Inny.wzo", f + "/Przelew.wzo",
         "\\Program Files\\Kwitarka\\Przelew.wzo"},
        {"\\Formularze\\Inny.wzo", f + "/Przelew.wzo", "\\Przelew.wzo"},
        {"\\Kwitarka\\Brak.wzo", f + "/Przelew.wzo", "\\Przelew.wzo"},
        {"", f + "/Przelew.wzo", "\\Przelew.wzo"},
        {"\\Kwitarka\\Przelew.wzo", "", ""},
        {"\\Kwitarka\\Przelew.wzo", "/usr/share/wzory/Obcy.wzo", "/usr/share/wzory/Obcy.wzo"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.zapisana.toStdString() + " " + p.wybrana.toStdString());
        EXPECT_EQ(SciezkaSzablonuDoZapisu(p.wybrana, f, p.zapisana), p.doZapisu);
        // The round trip must land back on the chosen path, so any prefix the writer keeps has to
        // be one the reader strips again.
        EXPECT_EQ(SciezkaSzablonuZOdczytu(SciezkaSzablonuDoZapisu(p.wybrana, f, p.zapisana), f),
                  p.wybrana);
    }
}

} // namespace
} // namespace kw
