/*
 * Installs the build once into a temporary prefix with cmake --install, then runs the installed
 * programs with a minimal environment and a fresh home folder for each test. The tests check what
 * the command-line tool writes to its output streams, how the first and later AUTO starts of the
 * main program fill and keep the user folder under the home directory, and that a program folder
 * named by argument or variable is used instead of it. The prefix is shared by the whole suite, so
 * a test that adds a file to it removes that file again.
 */
#include "Version.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <string_view>

namespace kw {
namespace {

// kod stays -1 when the process did not exit normally.
struct Wynik {
    int kod = -1;
    QString out, err;
};

// The build installed once into a temporary prefix, and a home folder nobody has used yet.
class Instalacja : public ::testing::Test {
protected:
    // Created in SetUpTestSuite and deleted in TearDownTestSuite, so every test runs the same
    // installation.
    static inline test::TempProgramDir* prefix = nullptr;
    // Each test gets its own dom, used as HOME, so every run starts with no user folder.
    test::TempProgramDir dom{false};

    static void SetUpTestSuite() {
        prefix = new test::TempProgramDir(false);
        QProcess cmake;
        cmake.start(QStringLiteral(KW_CMAKE),
                    {QStringLiteral("--install"), QStringLiteral(KW_BUILD_DIR),
                     QStringLiteral("--prefix"), prefix->path()});
        // Waits up to two minutes; a failed install stops the suite with cmake's error output.
        cmake.waitForFinished(120000);
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() { delete prefix; }

    // Where the main program keeps the user's copy of its files, under HOME.
    QString folderUzytkownika() const { return dom.file(".local/share/Kwitarka"); }
    // Files the install puts into the prefix's shared data folder.
    QString wspolne(const QString& nazwa) const {
        return prefix->file(QStringLiteral("share/kwitarka/") + nazwa);
    }

    // A desktop session's variables are absent, as under cron or a fresh login.
    Wynik uruchom(const char* program, const QStringList& argumenty,
                  const QStringList& zmienne = {}) const {
        // A default-constructed environment is empty, so only the variables inserted below reach
        // the program.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("HOME"), dom.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // A sanitizer build keeps the options its test run was given.
        for (const char* opcje : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (qEnvironmentVariableIsSet(opcje))
                env.insert(QLatin1String(opcje), qEnvironmentVariable(opcje));
        }
        // Each extra entry splits at its first '=': KWITARKA_DIR=/a=b gives name KWITARKA_DIR and
        // value /a=b.
        for (const QString& z : zmienne)
            env.insert(z.section(QLatin1Char('='), 0, 0), z.section(QLatin1Char('='), 1));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(prefix->file(QStringLiteral("bin/") + QLatin1String(program)), argumenty);
        p.waitForFinished(120000);
        // A crash yields -1 in place of an exit code.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    Wynik kwitarkaAuto(const QStringList& argumenty = {}, const QStringList& zmienne = {}) const {
        // Puts AUTO before the caller's arguments and inserts the offscreen platform last, so it
        // overrides any platform the caller passes.
        return uruchom("kwitarka", QStringList{QStringLiteral("AUTO")} + argumenty,
                       zmienne + QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    }
};

TEST_F(Instalacja, CliWritesItsResultAloneOnStandardOutput) {
    // Minor and release are padded to two digits: version 1.2.3 prints kwitarka-cli 1.02.03.
    const QString wersja = QStringLiteral("kwitarka-cli %1.%2.%3\n")
                               .arg(version::Major)
                               .arg(version::Minor, 2, 10, QLatin1Char('0'))
                               .arg(version::Release, 2, 10, QLatin1Char('0'));
    const Wynik w = uruchom("kwitarka-cli", {QStringLiteral("--version")});
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.out, wersja);
    EXPECT_EQ(w.err, QString());

    // Drawing starts the toolkit's painting platform, which likes to talk.
    dom.write("CONFIG.INI", "[Dluznik]\r\nNazwa1=Jan Kowalski\r\n");
    const Wynik rysunek =
        uruchom("kwitarka-cli", {QStringLiteral("render"),
                                 wspolne(QStringLiteral("Przelew ogólny - 1 formularz.wzo")),
                                 QStringLiteral("--config"), dom.file("CONFIG.INI"),
                                 QStringLiteral("--out"), dom.file("p.png")});
    EXPECT_EQ(rysunek.kod, 0) << rysunek.err.toStdString();
    // Rendering must leave standard error empty and must not create the user folder.
    EXPECT_EQ(rysunek.err, QString());
    EXPECT_FALSE(dom.read("p.png").isEmpty());
    EXPECT_FALSE(QFile::exists(folderUzytkownika()));
}

TEST_F(Instalacja, FirstStartFillsTheUserFolderAndLaterStartsKeepTheUsersEdits) {
    ASSERT_EQ(kwitarkaAuto().kod, 0);
    const QDir folder(folderUzytkownika());
    for (const char* plik : {"CONFIG.INI", "Okres.txt", "Przelew ogólny - 1 formularz.wzo",
                             "kontrah", "Kwitarka.html", "Dane/histoper.dbf"})
        EXPECT_TRUE(folder.exists(QString::fromUtf8(plik))) << plik;
    // The user folder gets the data files but no copy of the program.
    EXPECT_FALSE(folder.exists(QStringLiteral("kwitarka")));

    // User edits: a changed file, a removed one, and a new template in the shared folder.
    dom.write(".local/share/Kwitarka/Symbol.txt", "moje\r\n");
    QFile::remove(folder.filePath(QStringLiteral("koperta.kop")));
    QFile nowy(wspolne(QStringLiteral("Nowy wzór.wzo")));
    ASSERT_TRUE(nowy.open(QIODevice::WriteOnly));
    nowy.write("Nowy\r\n");
    nowy.close();

    // The second start keeps the edit, does not restore the removed file, and copies the new
    // shared template.
    ASSERT_EQ(kwitarkaAuto().kod, 0);
    EXPECT_EQ(dom.read(".local/share/Kwitarka/Symbol.txt"), "moje\r\n");
    EXPECT_FALSE(folder.exists(QStringLiteral("koperta.kop")));
    EXPECT_EQ(dom.read(".local/share/Kwitarka/Nowy wzór.wzo"), "Nowy\r\n");
    // Removes the template from the shared prefix so later tests see the installation unchanged.
    QFile::remove(nowy.fileName());
}

TEST_F(Instalacja, NamedProgramFolderWinsOverTheUserFolder) {
    // Runs once with --dir and once with KWITARKA_DIR; either way the data lands in the named
    // folder and the user folder is not created.
    for (const char* how : {"--dir", "KWITARKA_DIR"}) {
        const test::TempProgramDir wskazany; // a copy of the staged program folder
        const bool argument = how == std::string_view("--dir");
        const Wynik w = kwitarkaAuto(
            argument ? QStringList{QStringLiteral("--dir"), wskazany.path()} : QStringList(),
            argument ? QStringList()
                     : QStringList{QStringLiteral("KWITARKA_DIR=") + wskazany.path()});
        EXPECT_EQ(w.kod, 0) << how << w.err.toStdString();
        EXPECT_TRUE(QFile::exists(wskazany.file("Dane/histoper.dbf"))) << how;
        EXPECT_FALSE(QFile::exists(folderUzytkownika())) << how;
    }
}

} // namespace
} // namespace kw
