// Kwitarka started unattended ("AUTO") with a package of 100 marked transfers, printing them to
// the test CUPS queue (scripts/test-services.sh): from start to exit under 10 s.
#include "GlownaBenchmarku.h"
#include "KopiaFolderu.h"
#include "platform/Cp1250.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/zasady/NumerKonta.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

namespace kw {
namespace {

// This is the number of lines in the package, and it is also reported as the "przelewy" counter.
constexpr int Przelewow = 100;
const QString Kolejka = QStringLiteral("kwitarka-test");

QByteArray linia(int numer) {
    // Values are keyed by column name. A column of SchematPaczki that is missing here gets an
    // empty field. Fields therefore follow the schema's order; for example, a column between KWOTA
    // and DATAP that is not listed becomes an empty value between two commas.
    const std::map<std::string, QString> wartosci = {
        {"NAZWAD1", QStringLiteral("Jan Kowalski")},
        {"NAZWAW1", QStringLiteral("Odbiorca %1").arg(numer)},
        {"KONTOD", GenerujRachunek(QStringLiteral("109010140000071219812874"))},
        {"KONTOW", GenerujRachunek(QStringLiteral("102010260000042270201111"))},
        {"KWOTA", QStringLiteral("12.50")},
        {"DATAP", QStringLiteral("20250115")},
        {"TYTULEM1", QStringLiteral("Faktura %1").arg(numer)},
        {"TYP_WYDRUK", QStringLiteral("WZO")},
        {"ZAZNACZONY", QStringLiteral("T")},
    };
    QStringList pola;
    for (const dbf::Field& kolumna : SchematPaczki().kolumny) {
        const auto w = wartosci.find(kolumna.name);
        pola << (w == wartosci.end() ? QString() : w->second);
    }
    // The fields are joined with commas, encoded as CP1250, and given a CRLF ending, like the rest
    // of the package.
    return toCp1250(pola.join(QLatin1Char(','))) + "\r\n";
}

// The program folder with the package waiting and the general template chosen for AUTO.
void przygotuj(const QTemporaryDir& folder) {
    // The program runs on a copy of the staged program folder, with the package and CONFIG.INI
    // added to the copy.
    bench::KopiujFolder(QStringLiteral(KW_PROGRAM_DIR), folder.path());
    QByteArray paczka;
    for (int i = 1; i <= Przelewow; ++i)
        paczka += linia(i);
    QFile plik(folder.filePath("paczka.txt"));
    plik.open(QIODevice::WriteOnly);
    plik.write(paczka);
    plik.close();
    QFile ini(folder.filePath("CONFIG.INI"));
    ini.open(QIODevice::WriteOnly);
    // The package path is written as UTF-8, but the template name is written as CP1250.
    ini.write("[Parametry]\r\nSciezkaDoPaczki=" + folder.filePath("paczka.txt").toUtf8() +
              "\r\nWzorWydrukuWZO=" + toCp1250(QStringLiteral("Przelew ogólny - 1 formularz.wzo")) +
              "\r\n");
}

void BM_DrukAutomatycznyPaczki(benchmark::State& state) {
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child show its window with no display.
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // PRINTER names the default print queue for CUPS clients, so the child's prints go to the test
    // queue.
    srodowisko.insert(QStringLiteral("PRINTER"), Kolejka);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        przygotuj(folder);
        QProcess program;
        program.setProcessEnvironment(srodowisko);
        // Building the folder and the process object stays out of the timing; only the span from
        // start to exit is measured.
        state.ResumeTiming();
        program.start(QStringLiteral(KW_PROGRAM),
                      {QStringLiteral("AUTO"), QStringLiteral("--dir"), folder.path()});
        // The benchmark waits up to 60 s. A timeout or a non-zero exit stops the whole benchmark,
        // and the child's stderr is carried in the error message.
        if (!program.waitForFinished(60000) || program.exitCode() != 0) {
            state.SkipWithError(
                ("not every transfer printed: " + program.readAllStandardError().toStdString())
                    .c_str());
            return;
        }
    }
    state.counters["przelewy"] = Przelewow;
}
// Real time is used because the work happens in the child process while this thread only waits.
BENCHMARK(BM_DrukAutomatycznyPaczki)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
} // namespace kw

int main(int argc, char** argv) {
    return kw::bench::UruchomBenchmarki<QCoreApplication>(argc, argv);
}
