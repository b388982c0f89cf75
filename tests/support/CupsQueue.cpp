#include "support/CupsQueue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cups/cups.h>

namespace kw::test {
namespace {

std::optional<QByteArray> readJobTitled(const QString& title) {
    const QDir dir(cupsCaptureDir());
    const QStringList titles =
        dir.entryList({QStringLiteral("job-*.title")}, QDir::Files, QDir::Name);
    for (auto it = titles.crbegin(); it != titles.crend(); ++it) {
        QFile t(dir.filePath(*it));
        if (!t.open(QIODevice::ReadOnly) || QString::fromUtf8(t.readAll()) != title)
            continue;
        QString bin = *it;
        bin.replace(QLatin1String(".title"), QLatin1String(".bin"));
        QFile f(dir.filePath(bin));
        if (f.open(QIODevice::ReadOnly))
            return f.readAll();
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
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const bool found =
        cupsGetDest(cupsQueueName().toUtf8().constData(), nullptr, n, dests) != nullptr;
    cupsFreeDests(n, dests);
    return found;
}

std::optional<QByteArray> waitForCapturedJob(const QString& title, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (auto job = readJobTitled(title))
            return job;
        QThread::msleep(50);
    }
    return std::nullopt;
}

} // namespace kw::test
