// The print command on a real spooler: the tests' CUPS queue delivers the job to a folder.
#include "DrukFixture.h"

#include "support/CupsQueue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QThread>

namespace kw::test {
namespace {

// Every print job of the program is titled "KWITARKA", so a job is told by its number; the
// dot-matrix tests, running beside these, send raw jobs of that title too, hence the PDF test.
QSet<QString> ZadaniaKwitarki() {
    const QDir dir(cupsCaptureDir());
    QSet<QString> zadania;
    for (const QString& t : dir.entryList({QStringLiteral("job-*.title")}, QDir::Files)) {
        QFile f(dir.filePath(t));
        if (f.open(QIODevice::ReadOnly) && f.readAll() == "KWITARKA")
            zadania.insert(t.chopped(6));
    }
    return zadania;
}

std::optional<QByteArray> NoweZadanie(const QSet<QString>& wczesniej) {
    QElapsedTimer zegar;
    zegar.start();
    while (zegar.elapsed() < 20000) {
        for (const QString& z : ZadaniaKwitarki()) {
            QFile bin(QDir(cupsCaptureDir()).filePath(z + QStringLiteral(".bin")));
            if (wczesniej.contains(z) || !bin.open(QIODevice::ReadOnly))
                continue;
            const QByteArray zawartosc = bin.readAll();
            if (zawartosc.startsWith("%PDF"))
                return zawartosc;
        }
        QThread::msleep(50);
    }
    return std::nullopt;
}

class KolejkaCupsTest : public DrukFixture {};

TEST_F(KolejkaCupsTest, TheFourFormPageReachesTheSpooler) {
    ASSERT_TRUE(cupsQueueAvailable()) << "run scripts/test-services.sh first";
    QPrinter& drukarka = okno->Drukarka();
    drukarka.setOutputFileName(QString());
    drukarka.setOutputFormat(QPrinter::NativeFormat);
    drukarka.setPrinterName(cupsQueueName());
    ASSERT_EQ(drukarka.printerName(), cupsQueueName());
    okno->UstawPrzelew(PrzykladowyPrzelew());
    drukujZ(WzorOgolny4);
    const QSet<QString> wczesniej = ZadaniaKwitarki();

    okno->bbtnDrukuj->click();

    const auto zadanie = NoweZadanie(wczesniej);
    ASSERT_TRUE(zadanie.has_value()) << "no PDF job reached the queue";
    const QString plik = dir.file(QStringLiteral("zadanie.pdf"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(*zadanie);
    f.close();
    const QImage strona = Rasteryzuj(plik, 50);
    ASSERT_FALSE(strona.isNull());
    EXPECT_GT(strona.width(), strona.height());
    EXPECT_EQ(historia().size(), 1u);
}

} // namespace
} // namespace kw::test
