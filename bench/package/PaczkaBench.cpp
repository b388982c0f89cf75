// Taking in a package another program handed over: 10 000 lines must take under half a second.
#include "BezPytan.h"
#include "package/PrzyjeciePaczki.h"
#include "przelew/tabele/Schemat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kw {
namespace {

// Builds `wierszy` comma-separated lines, each ending in CRLF. Only the number after the payer's
// name changes from line to line, so each line is distinct while all share one shape.
QByteArray paczka(int wierszy) {
    QByteArray tresc;
    for (int i = 0; i < wierszy; ++i)
        tresc += "20240102,Jan Kowalski " + QByteArray::number(i) +
                 ",,ul. Polna 1,,12345678901234567890123456,Urzad Skarbowy,,,,,123.45\r\n";
    return tresc;
}

void BM_PrzyjeciePaczki(benchmark::State& state) {
    const QByteArray tresc = paczka(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The package file is written while timing is paused. Each iteration gets a fresh
        // temporary folder, so only PrzyjmijPaczke is measured and no earlier intake's output is
        // there.
        state.PauseTiming();
        QTemporaryDir katalog;
        const QString plik = katalog.filePath("paczka.txt");
        QFile f(plik);
        f.open(QIODevice::WriteOnly);
        f.write(tresc);
        f.close();
        state.ResumeTiming();
        dbf::Table tabela;
        bench::BezPytan pytania;
        PrzyjmijPaczke(tabela, plik, katalog.path(), pytania);
        // The row count must equal the requested line count, 10 000 from Arg. Otherwise the run is
        // reported as an error.
        if (tabela.Count() != static_cast<std::uint32_t>(state.range(0)))
            state.SkipWithError("the package was not taken in whole");
    }
}
BENCHMARK(BM_PrzyjeciePaczki)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kw
