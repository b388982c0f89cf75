/*
 * Covers the dot-matrix text mode from start to finish: a template in Windows-1250 is turned into
 * a byte stream, written to the output file, and then, when a queue is named, sent to the tests'
 * CUPS queue, where the captured job is compared with the file. The fixture writes the template
 * under one fixed name on each call and counts how often the settings callback is asked. Its
 * scripted message boxes check what the user would be told. The tests cover cancelling, bad
 * widths, a queue that is missing, unreadable files, the margin taken from CONFIG.INI, and the
 * shipped templates fitting their forms.
 */
#include "printing/tekst/WydrukTekstowy.h"

#include "platform/Cp1250.h"
#include "printing/BladWzoru.h"
#include "printing/DrukarkaPdf.h"
#include "printing/DrukujPrzel.h"
#include "support/CupsQueue.h"
#include "support/ScriptedQuestions.h"
#include "support/TempDir.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kw {
namespace {

// A printer queue that takes raw jobs, as a real dot-matrix printer's queue does.
class KolejkaIglowa : public Drukarka {
public:
    // Stands in for a printer whose queue takes raw jobs: KolejkaSurowa names the tests' queue, so
    // the print routine should send bytes there rather than draw pages.
    explicit KolejkaIglowa(QString kolejka) : kolejka_(std::move(kolejka)) {}
    QPagedPaintDevice& Rozpocznij(const QString&, QPageLayout::Orientation) override {
        // Throwing here makes any attempt to draw pages for a dot-matrix template fail the test.
        throw std::logic_error("a dot-matrix template draws no pages");
    }
    std::optional<QString> KolejkaSurowa() const override { return kolejka_; }
    QString Nazwa() const override { return kolejka_; }

private:
    QString kolejka_;
};

class DrukujTekstowoTest : public ::testing::Test {
protected:
    DrukujTekstowoTest() {
        przelew.NAZWAD1 = QStringLiteral("Józef Żółć");
        ustawienia.NiePokazujDrukarka = true;
        ustawienia.MarginesLewy = 10;
        cel.plik = dir.file(QStringLiteral("Wydruk.txt"));
        // The millisecond timestamp gives each test its own job title, so
        // waitForCapturedJob(cel.tytul) cannot match a job left behind by an earlier test.
        cel.tytul = QStringLiteral("tekst-%1").arg(QDateTime::currentMSecsSinceEpoch());
    }

    // Every call overwrites the same file, "Przelew igłowa.wzo". The path is returned so a test
    // can print the template it has just written.
    QString Wzor(const char* utf8) {
        const QString sciezka = dir.file(QStringLiteral("Przelew igłowa.wzo"));
        dir.write(QStringLiteral("Przelew igłowa.wzo"), toCp1250(QString::fromUtf8(utf8)));
        return sciezka;
    }

    void Drukuj(const QString& wzor) {
        // The CONFIG.INI path points into the temporary folder, but the fixture never writes that
        // file.
        DrukujTekstowo(wzor, {przelew, ustawienia, dir.file(QStringLiteral("CONFIG.INI"))}, cel,
                       ustaw, boxes);
    }

    // The settings window, as the user answers it.
    std::function<bool(Ustawienia&)> ustaw = [this](Ustawienia&) {
        ++pytanOUstawienia;
        // Returning false acts as the user cancelling the settings window. The counter lets tests
        // check whether the window was asked for at all.
        return !anulujUstawienia;
    };
    bool anulujUstawienia = false;
    int pytanOUstawienia = 0;

    test::TempProgramDir dir{false};
    test::ScriptedQuestions boxes;
    TTransfer przelew;
    Ustawienia ustawienia;
    CelWydrukuTekstowego cel;
};

TEST_F(DrukujTekstowoTest, ThePrinterGetsWydrukTxtByteForByte) {
    ASSERT_TRUE(test::cupsQueueAvailable()) << "run scripts/test-services.sh first";
    cel.drukarka = test::cupsQueueName();
    ustawienia.PolskieZnaki = QStringLiteral("G");
    // The template's leading comment line adds no bytes, while its empty line still gets the
    // margin from MarginesLewy = 10 before its line end.
    Drukuj(Wzor("; EPSON FX\r\nPłatnik: <DN1 40>\r\n\r\n"));
    const QByteArray wydruk = dir.read(QStringLiteral("Wydruk.txt"));
    EXPECT_EQ(wydruk.toHex(' '), QByteArray::fromHex("1b45 1b4f 1b7000 1b50 1b32"
                                                     "20202020 50b361746e696b3a20"
                                                     "4a6f08277a656620 5a082d6f08276c082f6308270d0a"
                                                     "20202020 0d0a"
                                                     "1b46 1b33d8 0d0a")
                                     .toHex(' '));
    const std::optional<QByteArray> zadanie = test::waitForCapturedJob(cel.tytul);
    ASSERT_TRUE(zadanie.has_value());
    // The captured job must match Wydruk.txt byte for byte, so the file and the job come from the
    // same stream.
    EXPECT_EQ(zadanie->toHex(' '), wydruk.toHex(' '));
}

TEST_F(DrukujTekstowoTest, ThePrintRoutineHandsADotMatrixTemplateToTheTextMode) {
    ASSERT_TRUE(test::cupsQueueAvailable()) << "run scripts/test-services.sh first";
    KolejkaIglowa drukarka(test::cupsQueueName());
    const QByteArray znacznik = cel.tytul.toLatin1();
    // The template's only content is the unique title, with no line end, so the captured job can
    // be found by its bytes. The expected stream still closes that line.
    const QString wzor = Wzor(znacznik.constData());
    EXPECT_TRUE(DrukujPrzel(wzor, {przelew, ustawienia, QString()}, drukarka, {ustaw, &boxes}));
    // The print routine's jobs all carry the title "KWITARKA": the job is told by its contents.
    const std::optional<QByteArray> zadanie = test::waitForCapturedJob(
        [&znacznik](const QString&, const QByteArray& bajty) { return bajty.contains(znacznik); });
    ASSERT_TRUE(zadanie.has_value());
    const QByteArray oczekiwane = QByteArray::fromHex("1b45 1b4f 1b7000 1b50 1b32 20202020") +
                                  znacznik + QByteArray::fromHex("0d0a 1b46 1b33d8 0d0a");
    EXPECT_EQ(zadanie->toHex(' '), oczekiwane.toHex(' '));
}

TEST_F(DrukujTekstowoTest, NoDotMatrixStreamGoesIntoAPdfFileAndTheUserIsTold) {
    DrukarkaPdf pdf(dir.file(QStringLiteral("x.pdf")));
    boxes.expect(QStringLiteral("Nie można drukować formularza dla drukarki igłowej do pliku."),
                 QStringLiteral(" INFORMACJA"));
    EXPECT_FALSE(
        DrukujPrzel(Wzor("a\r\n"), {przelew, ustawienia, QString()}, pdf, {ustaw, &boxes}));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("x.pdf"))));
    EXPECT_EQ(pytanOUstawienia, 0);
}

TEST_F(DrukujTekstowoTest, CancelWritesNothing) {
    anulujUstawienia = true;
    Drukuj(Wzor("a\r\n"));
    EXPECT_FALSE(QFile::exists(cel.plik));
    // Cancelling after the single settings question leaves no output file behind.
    EXPECT_EQ(pytanOUstawienia, 1);
}

TEST_F(DrukujTekstowoTest, BadWidthLeavesNoFileAndSendsNothing) {
    cel.drukarka = test::cupsQueueName();
    const QString wzor = Wzor("a\r\n<DN1 x1>\r\n");
    EXPECT_THROW(Drukuj(wzor), BladWzoru);
    EXPECT_FALSE(QFile::exists(cel.plik));
    // The bad width throws before anything is written, so both the file and the job are missing.
    // The wait is shortened to 1500 here because no job is expected.
    EXPECT_FALSE(test::waitForCapturedJob(cel.tytul, 1500).has_value());
}

TEST_F(DrukujTekstowoTest, AFailingPrinterIsReported) {
    cel.drukarka = QStringLiteral("kwitarka-nie-ma-takiej");
    boxes.expectAny(QStringLiteral(" BŁĄD !"));
    Drukuj(Wzor("a\r\n"));
    const std::vector<Komunikat>& pokazane = boxes.shown();
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_EQ(pokazane[0].tytul, QStringLiteral(" BŁĄD !"));
    EXPECT_TRUE(pokazane[0].tekst.startsWith(
        QStringLiteral("Nie można wysłać wydruku do drukarki \"kwitarka-nie-ma-takiej\": ")))
        << pokazane[0].tekst.toStdString();
    // The output file exists even though sending failed, so the file is written before the job is
    // sent. Exactly one error box names the queue.
    EXPECT_TRUE(QFile::exists(cel.plik));
}

TEST_F(DrukujTekstowoTest, ATemplateOrFileThatCannotBeOpenedIsAnError) {
    const QString wzor = Wzor("a\r\n");
    try {
        // The missing template is reported by its full path. ADD_FAILURE catches the case where no
        // exception is thrown.
        Drukuj(dir.file(QStringLiteral("Brak igłowa.wzo")));
        ADD_FAILURE();
    } catch (const BladWzoru& e) {
        EXPECT_EQ(e.tekst(), QStringLiteral("Nie można odczytać pliku formularza \"%1\".")
                                 .arg(dir.file(QStringLiteral("Brak igłowa.wzo"))));
    }
    EXPECT_FALSE(QFile::exists(cel.plik));
    // The folder "brak" does not exist, so writing the output file must fail with its own message.
    cel.plik = dir.file(QStringLiteral("brak/Wydruk.txt"));
    try {
        Drukuj(wzor);
        ADD_FAILURE();
    } catch (const BladWzoru& e) {
        EXPECT_EQ(e.tekst(),
                  QStringLiteral("Nie można zapisać pliku wydruku \"%1\".").arg(cel.plik));
    }
}

TEST(PlikWydrukuTekstowego, OneFixedFileInTheTemporaryFolder) {
    EXPECT_EQ(PlikWydrukuTekstowego(), QDir::tempPath() + QStringLiteral("/Wydruk.txt"));
}

TEST(ZapiszWydrukTekstowy, AppliesTheTemplatesOwnMarginAndAsksNothing) {
    test::TempProgramDir dir{false};
    // CONFIG.INI holds a left margin keyed by the template's file name. The call must copy that 5
    // into ustawienia even though no callback or message boxes are passed to it.
    dir.write(QStringLiteral("CONFIG.INI"),
              "[Margines Lewy]\r\nPrzelew ig\xb3owa.wzo=5\r\n[Margines Gorny]\r\n");
    dir.write(QStringLiteral("Przelew igłowa.wzo"), "a\r\n");
    TTransfer przelew;
    Ustawienia ustawienia;
    ZapiszWydrukTekstowy(dir.file(QStringLiteral("Przelew igłowa.wzo")),
                         {przelew, ustawienia, dir.file(QStringLiteral("CONFIG.INI"))},
                         dir.file(QStringLiteral("out.prn")));
    EXPECT_EQ(ustawienia.MarginesLewy, 5);
    EXPECT_EQ(
        dir.read(QStringLiteral("out.prn")).toHex(' '),
        QByteArray::fromHex("1b45 1b4f 1b7000 1b50 1b32 2020 610d0a 1b46 1b33d8 0d0a").toHex(' '));
}

// A form of 148 mm takes 58 characters at 10 cpi; every field of a shipped template must fit.
TEST(SzablonyIglowe, EveryShippedTemplateFitsItsForm) {
    const QDir dist(QStringLiteral(KW_SOURCE_DIR "/dist"));
    // Exactly two shipped templates match the pattern. The fields below are filled to long lengths
    // so that any field which overflows the form shows up.
    const QStringList wzory = dist.entryList({QStringLiteral("*igłowa.wz?")}, QDir::Files);
    ASSERT_EQ(wzory.size(), 2);
    TTransfer przelew;
    przelew.NAZWAW1 = przelew.NAZWAW2 = przelew.NAZWAD1 = przelew.NAZWAD2 = QString(40, 'W');
    przelew.KONTOW = przelew.KONTOD = QStringLiteral("83101010230000261395100000");
    // In ten-thousandths this is an amount with a ten-digit whole part.
    przelew.KWOTA = Kwota::zDziesieciotysiecznych(99999999999999);
    przelew.DATAP = QDate(2026, 12, 31);
    przelew.TYTULEM1 = przelew.TYTULEM2 = QString(70, 'T');
    przelew.TYP_WYDRUK = RodzajPrzelewu::Podatek;
    przelew.TYP_IDENTD_PODAT = QStringLiteral("N - NIP");
    przelew.IDENTYFIKD_PODAT = QString(14, '1');
    przelew.OKRES = przelew.SYMB_FORM = QString(7, 'O');
    przelew.IDENT_ZOBO = QString(21, 'Z');
    test::TempProgramDir dir{false};
    for (const QString& wzor : wzory) {
        Ustawienia ustawienia;
        ZapiszWydrukTekstowy(dist.filePath(wzor), {przelew, ustawienia, QString()},
                             dir.file(QStringLiteral("out.prn")));
        const QList<QByteArray> linie = dir.read(QStringLiteral("out.prn")).split('\n');
        EXPECT_GE(linie.size(), 15) << wzor.toStdString();
        // Splitting on LF leaves the CR at the end of each line, which accounts for the +1 (148 mm
        // ÷ 2.54 mm per character ≈ 58.3, so 58 characters). The first piece starts with the
        // initialisation, and the last two pieces are the final feed and the empty piece after the
        // last LF, so all three are skipped.
        for (const QByteArray& linia : linie.mid(1, linie.size() - 3))
            EXPECT_LE(linia.size(), 58 + 1) << wzor.toStdString() << ": " << linia.toStdString();
    }
}

} // namespace
} // namespace kw
