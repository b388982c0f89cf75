#pragma once

#include <QString>
#include <QStringList>

namespace kw::test {

struct CliResult {
    int exitCode = -1;
    QString out, err;
};

// Runs kwitarka-cli of this build as a script would, feeding it the input, and waits for it to
// end.
CliResult runCli(const QStringList& args, int timeoutMs = 60000, const QByteArray& input = {});

} // namespace kw::test
