/*
 * Runs the command-line program as a child process against a temporary CONFIG.INI and small
 * template files, checking its stdout, stderr, exit code and written files. `fields` lists field
 * codes with their values, `qr` prints the QR payload or the reason there is none, and `render`
 * writes page images or a PDF. Across the cases, 0 means success, 1 a problem with the data or the
 * template, and 2 a bad argument. The last test also bounds the peak memory of the child while it
 * renders many pages.
 */
#include "platform/Cp1250.h"
#include "support/Cli.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace kw {
namespace {

class CliDruk : public ::testing::Test {
protected:
    test::TempProgramDir dir{false};
    void SetUp() override {
        // The config is written in CP1250, so the expected output with Polish letters shows that
        // the program decodes that encoding.
        dir.write("CONFIG.INI", toCp1250(QStringLiteral(
                                    "[Parametry]\r\nCzyDrukowacGwiadki=0\r\n[Dluznik]\r\n"
                                    "Nazwa1=Jan Kowalski\r\nKonto=83101010230000261395100000\r\n"
                                    "[Wierzyciel]\r\nNazwa1=Urząd Skarbowy\r\n")));
        // Four header lines, then a line on page one, EOP, and a text box drawing WN1 on page two,
        // so every render produces two pages.
        dir.write("w.wzo", "Opis\r\n\r\n\r\nXX\r\nLIN,0,0,600,0,SOL,6,BLK\r\nEOP\r\n"
                           "TEX,0,0,3000,300,ARI,NOR,10,BLK,WN1\r\n");
    }
};

TEST_F(CliDruk, FieldsPrintsEveryCodeForTheSavedTransferAndTheSetFields) {
    // The --set keys are matched case-insensitively ("waluta" fills WAL). The expected lines show
    // the account split into groups, the amount with a decimal comma and the date reformatted.
    const test::CliResult w =
        test::runCli({"fields", "--config", dir.file("CONFIG.INI"), "--set", "KWOTA=1234.56",
                      "--set", "waluta=EUR", "--set", "DATAP=2026-12-12"});
    ASSERT_EQ(w.exitCode, 0) << w.err.toStdString();
    const QStringList linie = w.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(linie.contains("DN1=[Jan Kowalski]"));
    EXPECT_TRUE(linie.contains("WN1=[Urząd Skarbowy]"));
    EXPECT_TRUE(linie.contains("DKO=[83-10101023-0000261395100000]"));
    EXPECT_TRUE(linie.contains("KWZ=[1234,56]"));
    EXPECT_TRUE(linie.contains("WAL=[EUR]"));
    EXPECT_TRUE(linie.contains("DAP=[12.12.2026]"));
    // A code that does not exist must not appear in the list at all.
    EXPECT_TRUE(linie.contains("XYZ=[]") == false);
}

TEST_F(CliDruk, QrPrintsTheCodeTextOrSaysWhyThereIsNone) {
    const QStringList konfiguracja{"qr", "--config", dir.file("CONFIG.INI")};
    struct Przypadek {
        QStringList ustaw;
        int kod;
        QString wyjscie, bledy;
    } przypadki[] = {
        {{"--set", "KONTOW=61 1090 1014 0000 0712 1981 2874", "--set", "KWOTA=9999.99", "--set",
          "TYTULEM1=Podatek|PIT"},
         0,
         "|PL|61109010140000071219812874|999999|Urząd Skarbowy|Podatek PIT|||\n",
         ""},
        {{"--set", "KWOTA=10"},
         1,
         "",
         "Rachunek odbiorcy nie jest poprawnym 26-cyfrowym numerem NRB.\n"},
        {{"--set", "KONTOW=61109010140000071219812874", "--set", "KWOTA=10000"},
         1,
         "",
         "Kwota nie mieści się w kodzie QR (od 0,00 do 9 999,99 zł).\n"},
        {{"--set", "NIEMA=1"}, 2, "", "Nieznane pole przelewu: NIEMA\n"},
        {{"nadmiar"}, 2, "", "Nieznany argument: nadmiar\n"},
    };
    // A valid transfer gives exit 0 and one payload line. In that line the spaces leave the
    // account, 9999.99 becomes 999999 in grosze, and the "|" in the title becomes a space. An
    // invalid account or an amount of 10000 gives 1, and an unknown field or stray argument gives
    // 2, each with its message on stderr.
    for (const Przypadek& p : przypadki) {
        const test::CliResult w = test::runCli(konfiguracja + p.ustaw);
        EXPECT_EQ(w.exitCode, p.kod) << p.ustaw.join(' ').toStdString();
        EXPECT_EQ(w.out, p.wyjscie) << p.ustaw.join(' ').toStdString();
        EXPECT_EQ(w.err, p.bledy) << p.ustaw.join(' ').toStdString();
    }
}

TEST_F(CliDruk, BadArgumentsAreRefused) {
    // With no --config, an unknown field and a non-numeric amount are both refused as arguments
    // (exit 2).
    EXPECT_EQ(test::runCli({"fields", "--set", "NIEMA=1"}).exitCode, 2);
    EXPECT_EQ(test::runCli({"fields", "--set", "KWOTA=abc"}).exitCode, 2);
    // A .bmp output is refused as an argument (2). A template that does not exist is a processing
    // failure (1).
    EXPECT_EQ(test::runCli({"render", dir.file("w.wzo"), "--out", dir.file("x.bmp")}).exitCode, 2);
    const test::CliResult brak =
        test::runCli({"render", dir.file("nie.wzo"), "--out", dir.file("x.png")});
    EXPECT_EQ(brak.exitCode, 1);
}

TEST_F(CliDruk, RenderWritesEachFormatAndTheSecondPage) {
    // Each output format must produce a non-empty file.
    for (const char* rozszerzenie : {"png", "gif", "pdf"}) {
        const QString plik = dir.file(QStringLiteral("out.%1").arg(QLatin1String(rozszerzenie)));
        const test::CliResult w =
            test::runCli({"render", "w.wzo", "--config", dir.file("CONFIG.INI"), "--out", plik,
                          "--set", "KWOTA=10"});
        EXPECT_EQ(w.exitCode, 0) << w.err.toStdString();
        EXPECT_FALSE(dir.read(QStringLiteral("out.%1").arg(QLatin1String(rozszerzenie))).isEmpty());
    }
    // The first page image is 1188 × 840 pixels. The second page of a PNG or GIF render goes to a
    // file with "_2" added to the base name.
    EXPECT_EQ(QImage(dir.file("out.png")).size(), QSize(1188, 840));
    EXPECT_FALSE(QImage(dir.file("out_2.png")).isNull());
    EXPECT_FALSE(QImage(dir.file("out_2.gif")).isNull());
    EXPECT_TRUE(dir.read("out.pdf").startsWith("%PDF"));
}

TEST_F(CliDruk, NumberThatIsNoIntegerNamesFileLineAndFieldAndWritesNoPage) {
    dir.write("zly.wzo", "LIN,0,0,1,1,SOL,6,BLK\r\nEOP\r\nLIN,0,0,1,1,SOL,1.5,BLK\r\n");
    for (const char* plik : {"z.png", "z.gif", "z.pdf"}) {
        const test::CliResult w =
            test::runCli({"render", dir.file("zly.wzo"), "--out", dir.file(plik)});
        EXPECT_EQ(w.exitCode, 1) << plik;
        EXPECT_TRUE(w.err.contains("\"zly.wzo\", wiersz 3, pole 6")) << w.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.file(plik))) << plik;
    }
}

// Peak memory of the largest child process this test program has waited for, in kilobytes.
long NajwiecejPamieciPotomka() {
    // With RUSAGE_CHILDREN, `ru_maxrss` holds the largest peak of all children waited for so far,
    // which on Linux is in kilobytes.
    rusage zuzycie{};
    getrusage(RUSAGE_CHILDREN, &zuzycie);
    return zuzycie.ru_maxrss;
}

TEST_F(CliDruk, PageImagesOfManyPagesNeedTheMemoryOfAFew) {
    QByteArray wzor = "Opis\r\n\r\n\r\nXX\r\n";
    for (int strona = 0; strona < 300; ++strona)
        wzor +=
            "REC,100,100,6000,4000,SOL,6,BLK\r\nTEX,200,200,3000,400,ARI,NOR,10,BLK,WN1\r\nEOP\r\n";
    dir.write("duzo.wzo", wzor);
    // The memory reading accumulates as a maximum over children, so the GIF check also covers the
    // earlier PNG run. Both must stay under 400 MB for 300 pages.
    for (const char* plik : {"duzo.png", "duzo.gif"}) {
        const test::CliResult w = test::runCli(
            {"render", "duzo.wzo", "--config", dir.file("CONFIG.INI"), "--out", dir.file(plik)});
        ASSERT_EQ(w.exitCode, 0) << w.err.toStdString();
        // One page image is 4 MB; all 300 of them would take 1.2 GB.
        EXPECT_LT(NajwiecejPamieciPotomka(), 400 * 1024) << plik;
    }
    // The second of 300 pages is written at full size, so the limited memory did not come from
    // shrinking pages.
    EXPECT_EQ(QImage(dir.file("duzo_2.png")).size(), QSize(1188, 840));
}

} // namespace
} // namespace kw
