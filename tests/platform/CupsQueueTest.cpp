/*
 * Checks the test print queue that the print tests depend on, by sending raw bytes to it with lp
 * and comparing them with what the queue captured.
 */
#include "support/CupsQueue.h"

#include <QDateTime>
#include <QProcess>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// The tests' queue delivers a job's bytes unchanged; the print tests rely on it.
TEST(CupsQueue, DeliversAJobByteForByte) {
    ASSERT_TRUE(cupsQueueAvailable()) << "run scripts/test-services.sh first";
    // The millisecond timestamp makes the job title unique, so waitForCapturedJob finds this job
    // rather than an earlier one.
    const QString title = QStringLiteral("queue-check-%1").arg(QDateTime::currentMSecsSinceEpoch());
    // The explicit length of 10 keeps every byte, and "-o raw" asks CUPS to pass them on without
    // filtering.
    const QByteArray bytes("\x1b@abc\xb9\xe6\r\n\x0c", 10);
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), cupsQueueName(), QStringLiteral("-t"),
                                    title, QStringLiteral("-o"), QStringLiteral("raw")});
    ASSERT_TRUE(lp.waitForStarted());
    lp.write(bytes);
    lp.closeWriteChannel();
    ASSERT_TRUE(lp.waitForFinished(20000));
    ASSERT_EQ(lp.exitCode(), 0) << lp.readAllStandardError().toStdString();
    const auto job = waitForCapturedJob(title);
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(*job, bytes);
}

} // namespace
} // namespace kw::test
