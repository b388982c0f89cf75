// A history of 1 000 000 rows, a thousand a day for a thousand days as the main window appends
// them: counting a month's range (30 000 rows), deleting a range of 10 000 rows and the text
// export of 100 000 rows.
#include "GlownaBenchmarku.h"
#include "HistoriaTestowa.h"
#include "history/EksportTekstowy.h"
#include "history/UsuwanieZapisow.h"

#include <QCoreApplication>
#include <QFile>

namespace kw {
namespace {

void BM_LiczbaZapisowMiesiaca(benchmark::State& state) {
    dbf::Table t;
    OtworzHistorieTestowa(t, HistoriaTestowa());
    const QDate od = PoczatekHistoriiTestowej.addDays(500);
    for (auto _ : state)
        benchmark::DoNotOptimize(PoliczZakres(t, od, od.addDays(29)));
    state.counters["wierszy"] = PoliczZakres(t, od, od.addDays(29));
}
BENCHMARK(BM_LiczbaZapisowMiesiaca)->Unit(benchmark::kMillisecond);

// Each run deletes from a fresh copy of the table.
void BM_Usuniecie10000Zapisow(benchmark::State& state) {
    const QString zrodlo = HistoriaTestowa();
    const QString kopia = KopiaHistoriiTestowej();
    const QDate od = PoczatekHistoriiTestowej.addDays(300);
    std::uint32_t usunietych = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* plik : {"/histoper.dbf", "/histoper.nsx"}) {
            QFile::remove(kopia + QLatin1String(plik));
            QFile::copy(zrodlo + QLatin1String(plik), kopia + QLatin1String(plik));
        }
        dbf::Table t;
        OtworzHistorieTestowa(t, kopia);
        state.ResumeTiming();
        usunietych = UsunZakres(t, od, od.addDays(9));
    }
    state.counters["wierszy"] = usunietych;
}
BENCHMARK(BM_Usuniecie10000Zapisow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EksportTekstowy100000Zapisow(benchmark::State& state) {
    dbf::Table t;
    OtworzHistorieTestowa(t, HistoriaTestowa());
    const QDate od = PoczatekHistoriiTestowej.addDays(100);
    std::uint32_t zapisow = 0;
    for (auto _ : state)
        zapisow = ZapiszZakresTekstowo(t, od, od.addDays(99),
                                       KopiaHistoriiTestowej() + QStringLiteral("/h.txt"))
                      .value_or(0);
    state.counters["wierszy"] = zapisow;
}
BENCHMARK(BM_EksportTekstowy100000Zapisow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kw

int main(int argc, char** argv) {
    return kw::bench::UruchomBenchmarki<QCoreApplication>(argc, argv);
}
