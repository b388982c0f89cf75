/*
 * Runs the built command-line binary named by KW_CLI with --version and checks the version line it
 * prints on stdout.
 */
#include "Version.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(Cli, PrintsTheProgramVersion) {
    QProcess p;
    p.start(QStringLiteral(KW_CLI), {QStringLiteral("--version")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    // Minor and release are zero-padded to two digits, so 3, 5 and 1 print as "3.05.01".
    const QString expected = QStringLiteral("kwitarka-cli %1.%2.%3\n")
                                 .arg(kw::version::Major)
                                 .arg(kw::version::Minor, 2, 10, QLatin1Char('0'))
                                 .arg(kw::version::Release, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), expected);
}

} // namespace
