#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kw::test {

// The queue started by scripts/test-services.sh: a real CUPS queue whose backend copies each
// job unchanged into a capture folder.
QString cupsQueueName();
QString cupsCaptureDir();
bool cupsQueueAvailable();

// The bytes of the job with this title (the document name), once the backend has written them.
// Give each job a title of its own: tests of several programs print at the same time.
std::optional<QByteArray> waitForCapturedJob(const QString& title, int timeoutMs = 20000);

} // namespace kw::test
