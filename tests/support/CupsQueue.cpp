/*
 * Finds jobs that the test CUPS queue's backend copied into the capture folder, where each job is
 * a .bin file with a .title beside it. Callers take capturedJobNames before printing, then poll
 * with waitForCapturedJob or countCapturedJobs. These skip names already present and ask a matcher
 * to pick out their own job by title and bytes.
 */
#include "support/CupsQueue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cups/cups.h>

namespace kw::test {
namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A missing file reads as empty, so a job without a .title gets an empty title.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The backend renames a job's .bin into place last, so a listed job is complete.
std::optional<QByteArray> findJob(const JobMatcher& matches, const QStringList& before) {
    const QDir dir(cupsCaptureDir());
    const QStringList names = capturedJobNames();
    // Walks the names from last to first, so the last job in name order wins.
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        if (before.contains(*it))
            continue;
        const QString title = QString::fromUtf8(readFile(dir.filePath(*it + ".title")));
        const QByteArray bytes = readFile(dir.filePath(*it + ".bin"));
        if (matches(title, bytes))
            return bytes;
    }
    return std::nullopt;
}

} // namespace

QString cupsQueueName() {
    return QStringLiteral("kwitarka-test");
}

QString cupsCaptureDir() {
    return QStringLiteral("/tmp/kwitarka-cups-capture");
}

bool cupsQueueAvailable() {
    cups_dest_t* dests = nullptr;
    // CUPS_HTTP_DEFAULT uses the default server connection; the list is freed whatever the lookup
    // found.
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const bool found =
        cupsGetDest(cupsQueueName().toUtf8().constData(), nullptr, n, dests) != nullptr;
    cupsFreeDests(n, dests);
    return found;
}

QStringList capturedJobNames() {
    QStringList names =
        QDir(cupsCaptureDir()).entryList({QStringLiteral("job-*.bin")}, QDir::Files, QDir::Name);
    for (QString& n : names)
        n.chop(4);
    return names;
}

std::optional<QByteArray> waitForCapturedJob(const JobMatcher& matches, const QStringList& before,
                                             int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (auto job = findJob(matches, before))
            return job;
        // Polls every 50 ms; the deadline is checked only between polls.
        QThread::msleep(50);
    }
    return std::nullopt;
}

std::optional<QByteArray> waitForCapturedJob(const QString& title, int timeoutMs) {
    return waitForCapturedJob([&title](const QString& t, const QByteArray&) { return t == title; },
                              {}, timeoutMs);
}

JobMatcher pdfJobOfCreator(const QString& creator) {
    // Qt writes the creator into the document information as UTF-16 with the high byte first.
    QByteArray utf16;
    for (const QChar c : creator)
        utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return [utf16](const QString& title, const QByteArray& bytes) {
        return title == QLatin1String("KWITARKA") && bytes.startsWith("%PDF") &&
               bytes.contains(utf16);
    };
}

int countCapturedJobs(const JobMatcher& matches, const QStringList& before, int expected,
                      int timeoutMs) {
    const auto count = [&] {
        int n = 0;
        const QDir dir(cupsCaptureDir());
        for (const QString& name : capturedJobNames()) {
            if (!before.contains(name) &&
                matches(QString::fromUtf8(readFile(dir.filePath(name + ".title"))),
                        readFile(dir.filePath(name + ".bin"))))
                ++n;
        }
        return n;
    };
    QElapsedTimer timer;
    timer.start();
    while (count() < expected && timer.elapsed() < timeoutMs)
        QThread::msleep(50);
    // Waits 500 ms past the target so that an extra job still arriving is counted.
    QThread::msleep(500);
    return count();
}

UnreachableSpooler::UnreachableSpooler() {
    // With a socket path that does not exist, every CUPS call of this thread fails to connect;
    // nullptr in the destructor returns to the default server.
    cupsSetServer("/nonexistent/kwitarka-cups.sock");
}

UnreachableSpooler::~UnreachableSpooler() {
    cupsSetServer(nullptr);
}

} // namespace kw::test
