/*
 * Runs the program's "render" command line, with a 30000 timeout, to check that it writes the same
 * dot-matrix stream a print would send, using CONFIG.INI's [Parametry] settings and showing no
 * window. A malformed template must end with exit code 1, an error naming the file and line, and
 * no output file.
 */
#include "support/Cli.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kw {
namespace {

test::CliResult Render(const QStringList& argumenty) {
    // The "render" subcommand is put in front of the caller's arguments.
    return test::runCli(QStringList{QStringLiteral("render")} + argumenty, 30000);
}

// The command writes the bytes a print would send, with the settings of CONFIG.INI and no
// window.
TEST(RenderIglowy, WritesTheStreamWithTheSettingsOfConfigIni) {
    test::TempProgramDir dir{false};
    dir.write(QStringLiteral("CONFIG.INI"), "[Parametry]\r\nDrukarka=I\r\nPolskieZnaki=G\r\n"
                                            "Czcionka12CPI=1\r\nMarginesLewy=5\r\nPrzesuw=100\r\n");
    dir.write(QStringLiteral("Test igłowa.wzo"), ";opis\r\nNa <WN1 05>.\r\n");
    // The --set option supplies the field value. Width 05 cuts "Łódź SA" to its first five
    // characters, space included, before the G coding turns each Polish letter into three bytes.
    const test::CliResult w =
        Render({dir.file(QStringLiteral("Test igłowa.wzo")), QStringLiteral("--config"),
                dir.file(QStringLiteral("CONFIG.INI")), QStringLiteral("--set"),
                QStringLiteral("NAZWAW1=Łódź SA"), QStringLiteral("--out"),
                dir.file(QStringLiteral("wydruk.prn"))});
    EXPECT_EQ(w.exitCode, 0) << w.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("wydruk.prn")).toHex(' '),
              QByteArray::fromHex("1b45 1b4f 1b5000 1b3a 1b3324"
                                  "2020 4e6120 4c082f 6f0827 64 7a0827 20 2e 0d0a"
                                  "1b46 1b3364 0d0a")
                  .toHex(' '));
}

TEST(RenderIglowy, AWidthThatIsNotANumberFailsAndWritesNothing) {
    test::TempProgramDir dir{false};
    dir.write(QStringLiteral("Test igłowa.wzo"), "a\r\n<WN1 >\r\n");
    const test::CliResult w =
        Render({dir.file(QStringLiteral("Test igłowa.wzo")), QStringLiteral("--out"),
                dir.file(QStringLiteral("wydruk.prn"))});
    EXPECT_EQ(w.exitCode, 1);
    // The error names the template's file and the line of the empty width.
    EXPECT_TRUE(w.err.contains(QStringLiteral("\"Test igłowa.wzo\", wiersz 2")))
        << w.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("wydruk.prn"))));
}

} // namespace
} // namespace kw
