#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kw::test {

// The queue started by scripts/test-services.sh: a real CUPS queue whose backend copies each
// job unchanged into a capture folder.
QString cupsQueueName();
QString cupsCaptureDir();
bool cupsQueueAvailable();

// The names of the jobs captured so far, to tell a new job from older ones.
QStringList capturedJobNames();

// The bytes of the newest captured job, not among `before`, whose title (the document name)
// and bytes satisfy `matches`, once the backend has written them. Tests of several programs
// print at the same time, so each must recognise its own job.
using JobMatcher = std::function<bool(const QString& title, const QByteArray& bytes)>;
std::optional<QByteArray> waitForCapturedJob(const JobMatcher& matches,
                                             const QStringList& before = {}, int timeoutMs = 20000);
// The job with a title of its own.
std::optional<QByteArray> waitForCapturedJob(const QString& title, int timeoutMs = 20000);

// A PDF job of the program ("KWITARKA") from a printer whose creator (QPrinter::setCreator, an
// ASCII text) was set to `creator`: how a test tells its jobs from those of tests beside it.
JobMatcher pdfJobOfCreator(const QString& creator);
// The number of new jobs, not among `before`, satisfying `matches`: waits until `expected` came
// or the time ran out, then a moment longer, so that a job too many is counted too.
int countCapturedJobs(const JobMatcher& matches, const QStringList& before, int expected,
                      int timeoutMs = 20000);

// While it lives, this thread finds no spooler, as when CUPS is stopped: every job fails.
class UnreachableSpooler {
public:
    UnreachableSpooler();
    ~UnreachableSpooler();
    UnreachableSpooler(const UnreachableSpooler&) = delete;
    UnreachableSpooler& operator=(const UnreachableSpooler&) = delete;
};

} // namespace kw::test
