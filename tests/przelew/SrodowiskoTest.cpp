/*
 * Tests the start-up environment. It covers how command-line parameters switch on the about
 * screen, automatic mode and the skipped colour check, and how version texts and the window title
 * are built. It also checks which data and contractor folders InicjujSrodowisko picks inside a
 * temporary program folder, how the distributor file is decoded, and where the program folder
 * comes from. Each test makes its own Srodowisko or folder, but two pieces of process-wide state
 * are touched: the KWITARKA_DIR variable and the default QLocale.
 */
#include "przelew/Srodowisko.h"
#include "Version.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// The expected flags show the matching rules. "AUTO" and "auto" both turn on automatic mode and
// hide the about screen. "Auto" turns on automatic mode but still shows the screen. "NC" works in
// either case. "AUTOX" matches nothing, so a parameter is not matched by its prefix.
TEST(Srodowisko, ParametersAreComparedAsTheStartUpComparesThem) {
    struct Case {
        const char* parametr;
        bool about, automatic, noColourCheck;
    } cases[] = {
        {"", true, false, false},      {"AUTO", false, true, false}, {"auto", false, true, false},
        {"Auto", true, true, false},   {"NC", true, false, true},    {"nc", true, false, true},
        {"AUTOX", true, false, false},
    };
    for (const auto& c : cases) {
        Srodowisko s;
        // An empty parametr stands for no arguments at all, so parametry keeps its default instead
        // of holding one empty string.
        if (*c.parametr)
            s.parametry = {QString::fromLatin1(c.parametr)};
        // Streaming the parameter into the message tells which table row failed.
        EXPECT_EQ(s.PokazacOProgramie(), c.about) << c.parametr;
        EXPECT_EQ(s.TrybAutomatyczny(), c.automatic) << c.parametr;
        EXPECT_EQ(s.BezSprawdzaniaKolorow(), c.noColourCheck) << c.parametr;
    }
}

// Minor and release are padded with zeros to two base-10 digits. For example, Major 3, Minor 7 and
// Release 2 give "ver.3.07", "02" and "3.07.02".
TEST(Srodowisko, VersionTextsHaveTwoDigitParts) {
    test::TempProgramDir dir(false);
    const Srodowisko s = InicjujSrodowisko(dir.path(), {});
    const QString minor = QStringLiteral("%1").arg(version::Minor, 2, 10, QLatin1Char('0'));
    const QString release = QStringLiteral("%1").arg(version::Release, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(s.wersjaKrotka, QStringLiteral("ver.%1.").arg(version::Major) + minor);
    EXPECT_EQ(s.wydanie, release);
    EXPECT_EQ(s.wersjaPelna, QStringLiteral("%1.").arg(version::Major) + minor + "." + release);
    EXPECT_EQ(s.TytulOkna(), "Kwitarka " + s.wersjaKrotka + " rev." + release);
}

// Without kontpath.dat the contractor folder is the data folder "Dane". With the file, only its
// first line is used, without the CRLF. A line holding only blanks falls back to the data folder
// again.
TEST(Srodowisko, FoldersComeFromTheProgramFolderAndKontpath) {
    test::TempProgramDir dir(false);
    Srodowisko s = InicjujSrodowisko(dir.path(), {});
    EXPECT_EQ(s.folderDanych, dir.file("Dane"));
    EXPECT_EQ(s.folderKontrahentow, s.folderDanych);

    dir.write("kontpath.dat", "/srv/wspolne/kontrahenci\r\nignored\r\n");
    s = InicjujSrodowisko(dir.path(), {});
    EXPECT_EQ(s.folderKontrahentow, QStringLiteral("/srv/wspolne/kontrahenci"));

    dir.write("kontpath.dat", "   \r\n");
    s = InicjujSrodowisko(dir.path(), {});
    EXPECT_EQ(s.folderKontrahentow, s.folderDanych);
}

// A data folder that already exists is reused under its own case, so "dane" is returned rather
// than "Dane".
TEST(Srodowisko, ExistingDataFolderIsFoundWhateverItsCase) {
    test::TempProgramDir dir(false);
    dir.write("dane/histoper.dbf", "");
    EXPECT_EQ(InicjujSrodowisko(dir.path(), {}).folderDanych, dir.file("dane"));
}

TEST(Srodowisko, DistributorLinesAreReadInWindows1250) {
    test::TempProgramDir dir(false);
    // The first line is the distributor and the second is the contact; later lines are ignored.
    // The bytes must decode as Windows-1250 to give the expected text.
    dir.write("Dystr.txt", "Biuro \xa3\xf3\x64\x9f\r\ntel. 42 123 45 67\r\nrest\r\n");
    const Srodowisko s = InicjujSrodowisko(dir.path(), {});
    EXPECT_EQ(s.dystrybutor, QStringLiteral("Biuro Łódź"));
    EXPECT_EQ(s.kontaktDystrybutora, QStringLiteral("tel. 42 123 45 67"));
}

// "--dir" and its value are removed from args and the remaining parameters stay. Without the
// argument KWITARKA_DIR is used, and without either the passed-in folder is returned.
TEST(Srodowisko, ProgramFolderFromDirArgumentOrEnvironment) {
    QStringList args{QStringLiteral("AUTO"), QStringLiteral("--dir"), QStringLiteral("/tmp/kw")};
    EXPECT_EQ(UstalFolderProgramu(args, QStringLiteral("/opt/x")), QStringLiteral("/tmp/kw"));
    EXPECT_EQ(args, QStringList{QStringLiteral("AUTO")});

    qputenv("KWITARKA_DIR", "/tmp/z-env");
    QStringList none;
    EXPECT_EQ(UstalFolderProgramu(none, QStringLiteral("/opt/x")), QStringLiteral("/tmp/z-env"));
    // Unset before the last check so the variable cannot win over the fallback, and so later tests
    // do not see it.
    qunsetenv("KWITARKA_DIR");
    test::TempProgramDir staged(false);
    EXPECT_EQ(UstalFolderProgramu(none, staged.path()), staged.path());
}

TEST(Srodowisko, DistributionFolderIsRecognisedInAnyCase) {
    EXPECT_TRUE(FolderDystrybucji(QStringLiteral("/media/cd/Dystrybucja/kwitarka")));
    EXPECT_TRUE(FolderDystrybucji(QStringLiteral("/x/DYSTRYBUCJA")));
    EXPECT_FALSE(FolderDystrybucji(QStringLiteral("/home/biuro/Kwitarka")));
}

// This changes the process-wide default QLocale. The group separator is a no-break space, not a
// plain one.
TEST(Srodowisko, PolishNumberAndDateFormats) {
    UstawFormatyLiczbIDat();
    const QLocale l;
    EXPECT_EQ(l.decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(l.groupSeparator(), QString(QChar(0x00A0)));
    EXPECT_EQ(l.toString(QDate(2025, 1, 5), FormatDaty), QStringLiteral("05.01.2025"));
}

} // namespace
} // namespace kw
