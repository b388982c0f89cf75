// The home-banking export of a batch of 10 000 general and ZUS transfers, in both formats.
#include "BezPytan.h"
#include "ZbiorowkaTestowa.h"
#include "batch/EksportBankowy.h"

#include <benchmark/benchmark.h>

namespace kw {
namespace {

// Shared body of both format benchmarks: the 10 000-row batch folder is built once for the whole
// run, and every iteration writes to the same Bank.txt inside it.
void eksport(benchmark::State& state, FormatBankowy format) {
    const QTemporaryDir& dir = FolderZbiorowkiTestowej();
    bench::BezPytan pytania;
    for (auto _ : state) {
        const WynikEksportu w = EksportujZbiorowke(dir.filePath("zbiorowk.dbf"), format,
                                                   dir.filePath("Bank.txt"), pytania);
        // An incomplete export marks the benchmark as failed instead of reporting a time for
        // partial work.
        if (!w.calosc())
            state.SkipWithError("export incomplete");
    }
}

void BM_EksportElixir(benchmark::State& state) {
    eksport(state, FormatBankowy::Elixir0);
}
void BM_EksportVideoTel(benchmark::State& state) {
    eksport(state, FormatBankowy::VideoTel);
}
BENCHMARK(BM_EksportElixir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EksportVideoTel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kw
