// The program started unattended ("AUTO"), as a scheduler starts it: nothing may wait for a click.
#include "platform/Cp1250.h"
#include "support/CupsQueue.h"
#include "support/Przelewy.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace kw {
namespace {

// The outcome of one run: kod stays -1 when the run had to be killed, so an expectation on any
// real exit status then fails as well; bledy is the whole of standard error read as UTF-8.
struct Przebieg {
    int kod = -1;
    QString bledy;
};

// Runs the built program in the given mode on the given folder, with the offscreen Qt platform so
// no window can be shown. PRINTER is set only when a queue is named. A program still running after
// 60 seconds is taken to be waiting for someone: it is killed and the test fails.
Przebieg uruchomAutomatycznie(const QString& tryb, const QString& folder,
                              const QString& drukarka = {}) {
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!drukarka.isEmpty())
        srodowisko.insert(QStringLiteral("PRINTER"), drukarka);
    program.setProcessEnvironment(srodowisko);
    program.start(QStringLiteral(KW_PROGRAM_DIR "/kwitarka"),
                  {tryb, QStringLiteral("--dir"), folder});
    if (!program.waitForFinished(60000)) {
        program.kill();
        // Waiting again after kill reaps the process before the QProcess object is destroyed.
        program.waitForFinished();
        ADD_FAILURE() << "kwitarka " << tryb.toStdString() << " is still waiting";
        return {};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

// Each case runs on its own fresh copy of the program folder. A table is damaged by writing plain
// text in its place, so opening it must fail, and the run must then end with status 1 and the
// message on standard error.
TEST(AutomatycznyStart, AProblemGoesToStandardErrorAndFailsTheRun) {
    struct Przypadek {
        const char* tryb;
        const char* podfolder;  // of the copied program folder, the one the program is given
        const char* uszkodzona; // a table of the data folder, damaged when named
        int kod;
        QString komunikat; // beginning of a line of standard error
    } przypadki[] = {
        {"AUTO", "", "", 0, {}},
        {"AUTO", "", "histoper.dbf", 1, QStringLiteral("BŁĄD !: Tabela %1/Dane/histoper.dbf")},
        {"auto", "", "kontrah.dbf", 1, QStringLiteral("BŁĄD !: Tabela %1/Dane/kontrah.dbf")},
        {"AUTO", "/DYSTRYBUCJA", "", 1,
         QStringLiteral("UWAGA: Nie można uruchamiac programu z katalogu DYSTRYBUCJA !")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.tryb) + p.podfolder + " " + p.uszkodzona);
        const test::TempProgramDir kopia;
        const QString folder = kopia.path() + QString::fromLatin1(p.podfolder);
        // An empty name damages nothing, which gives the case of a clean start ending with status
        // 0.
        if (*p.uszkodzona)
            kopia.write(QStringLiteral("Dane/") + QString::fromLatin1(p.uszkodzona),
                        "to nie jest tabela");
        const Przebieg w = uruchomAutomatycznie(QString::fromLatin1(p.tryb), folder);
        EXPECT_EQ(w.kod, p.kod) << w.bledy.toStdString();
        // Messages about a table carry the folder the program was given, so %1 becomes that
        // folder, e.g. "<folder>/Dane/histoper.dbf".
        const QString komunikat =
            p.komunikat.contains(QLatin1String("%1")) ? p.komunikat.arg(folder) : p.komunikat;
        // The message must begin a line of standard error, the first one or one after a newline,
        // and not merely appear inside some other line.
        EXPECT_TRUE(w.bledy.contains(QLatin1Char('\n') + komunikat) ||
                    w.bledy.startsWith(komunikat))
            << w.bledy.toStdString();
    }
}

// One line of a package file: a transfer to "Odbiorca" that passes the checks.
QByteArray liniaPaczki(const QString& platnik, const QString& rodzaj, bool zaznaczony) {
    // The payee is always "Odbiorca", so the skip messages expected below can name it.
    return test::LiniaPaczki(platnik, QStringLiteral("Odbiorca"), rodzaj, zaznaczony);
}

// Status 0 means every marked row printed, 3 that some printed and some were skipped, 1 that
// nothing could be printed. Only WZO has a form; WZZ names a file that is not in the folder, so
// its rows are skipped with "brak wzoru".
TEST(AutomatycznyStart, PrintsTheMarkedPackageRowsAndTellsWhatHappenedByItsExitStatus) {
    if (!test::cupsQueueAvailable())
        GTEST_SKIP() << "no test CUPS queue (scripts/test-services.sh)";
    struct Przypadek {
        const char* opis;
        QByteArray paczka;
        int kod;
        std::vector<QString> zaznaczonePotem;
        QString bledy; // a part of standard error
    } przypadki[] = {
        {"all printed",
         liniaPaczki("Jan", "WZO", true) + liniaPaczki("Ewa", "wzo", false),
         0,
         {"F", "F"},
         {}},
        {"one skipped",
         liniaPaczki("Jan", "WZO", true) + liniaPaczki("Ewa", "WZZ", true),
         3,
         {"F", "T"},
         QStringLiteral("Przelew 2 (Ewa ----> Odbiorca) pominięty: brak wzoru ")},
        {"nothing printable",
         liniaPaczki("Ewa", "WZZ", true),
         1,
         {"T"},
         QStringLiteral("Przelew 1 (Ewa ----> Odbiorca) pominięty")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const test::TempProgramDir kopia;
        kopia.write("paczka.txt", p.paczka);
        kopia.write("CONFIG.INI", "[Parametry]\r\nSciezkaDoPaczki=" +
                                      kopia.file("paczka.txt").toUtf8() + "\r\nWzorWydrukuWZO=" +
                                      toCp1250(QStringLiteral("Przelew ogólny - 1 formularz.wzo")) +
                                      "\r\nWzorWydrukuWZZ=brak.wzz\r\nOdznaczajWydrukowane=1\r\n");
        // Job names taken before the run let the wait below count only jobs that arrive after it.
        const QStringList przed = test::capturedJobNames();
        const Przebieg w = uruchomAutomatycznie("AUTO", kopia.path(), test::cupsQueueName());
        EXPECT_EQ(w.kod, p.kod) << w.bledy.toStdString();
        EXPECT_TRUE(w.bledy.contains(p.bledy)) << w.bledy.toStdString();
        std::vector<QString> zaznaczone;
        // The package rows are read from paczka2.dbf with ZAZNACZONY as text. With
        // OdznaczajWydrukowane=1 a printed row becomes "F", a skipped row stays "T", and an
        // unmarked row stays "F".
        for (const test::Wiersz& wiersz : test::Wiersze(kopia.file("Dane"), "paczka2.dbf"))
            zaznaczone.push_back(wiersz.at("ZAZNACZONY"));
        EXPECT_EQ(zaznaczone, p.zaznaczonePotem);
        // A job titled KWITARKA must reach the CUPS queue only in runs that printed something,
        // that is with status 0 or 3.
        if (p.kod != 1) {
            EXPECT_TRUE(test::waitForCapturedJob(
                [](const QString& tytul, const QByteArray&) { return tytul == "KWITARKA"; },
                przed));
        }
    }
}

} // namespace
} // namespace kw
