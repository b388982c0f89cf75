/*
 * Runs the command-line program built at KW_CLI as a child process and collects its exit code,
 * standard output and standard error as text.
 */
#include "support/Cli.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace kw::test {

CliResult runCli(const QStringList& args, int timeoutMs, const QByteArray& input) {
    QProcess process;
    process.start(QStringLiteral(KW_CLI), args);
    process.write(input);
    // Closing stdin lets a program that reads its input see end of file instead of waiting.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(timeoutMs)) << args.join(' ').toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace kw::test
