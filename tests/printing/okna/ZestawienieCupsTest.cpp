// A list report on the tests' CUPS queue: under ForceNewPage every page is a job of its own.
#include "printing/DrukujZestawienie.h"
#include "printing/okna/DrukarkaQt.h"
#include "support/CupsQueue.h"
#include "support/TempDir.h"

#include <QPrinter>
#include <QSet>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

struct Wiersze : WierszeZestawienia {
    int i = 0, ile = 0;
    void NaPoczatek() override { i = 0; }
    bool ZaKoncem() const override { return i >= ile; }
    void Nastepny() override { ++i; }
};

TEST(ZestawienieNaDrukarce, ForceNewPageSendsEachOfThreePagesAsAJob) {
    ASSERT_TRUE(cupsQueueAvailable()) << "run scripts/test-services.sh first";
    TempProgramDir dir(false);
    // Rows of 1 inch: a landscape A4 page holds a handful, so 14 rows take three pages.
    dir.write(QStringLiteral("Lista.zsk"), "PZC,0,0,ARI,10,600,0,LPO,1200,R,Lp.,S\r\n");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(cupsQueueName());
    DrukarkaQt drukarka(printer);
    Wiersze wiersze;
    wiersze.ile = 14;
    Ustawienia u;
    u.ForceNewPage = true;
    const QStringList wczesniej = capturedJobNames();

    DrukujZestawienie(dir.file(QStringLiteral("Lista.zsk")), wiersze, {}, u, drukarka);

    QSet<QByteArray> zadania;
    const auto trzecie = waitForCapturedJob(
        [&zadania](const QString& tytul, const QByteArray& bajty) {
            if (tytul == QLatin1String("Kwitarka") && bajty.startsWith("%PDF"))
                zadania.insert(bajty);
            return zadania.size() == 3;
        },
        wczesniej);
    EXPECT_TRUE(trzecie.has_value());
    EXPECT_EQ(zadania.size(), 3);
}

} // namespace
} // namespace kw::test
