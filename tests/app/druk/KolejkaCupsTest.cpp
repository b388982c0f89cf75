// The print command on a real spooler: the tests' CUPS queue delivers the job to a folder.
#include "DrukFixture.h"

#include "support/CupsQueue.h"

#include <QFile>
#include <QPrinter>
#include <QPushButton>

namespace kw::test {
namespace {

// Every print job of the program is titled "KWITARKA", so the job is the new one of that title;
// the dot-matrix tests, running beside these, send raw jobs of that title too, hence the PDF test.
bool NowyPdfKwitarki(const QString& tytul, const QByteArray& bajty) {
    return tytul == QLatin1String("KWITARKA") && bajty.startsWith("%PDF");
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
    const QStringList wczesniej = capturedJobNames();

    okno->bbtnDrukuj->click();

    const auto zadanie = waitForCapturedJob(NowyPdfKwitarki, wczesniej);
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
