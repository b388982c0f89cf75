// The dot-matrix stream of the shipped general transfer template, and the coding of a long
// field value in each of the three codings.
#include "printing/tekst/KodowaniePolskichLiter.h"
#include "printing/tekst/WydrukTekstowy.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The dot-matrix variant of the general transfer template is read from the source tree's dist
// folder.
const QString Wzor = QStringLiteral(KW_SOURCE_DIR "/dist/Przelew ogólny - drukarka igłowa.wzo");

void StrumienPrzelewu(benchmark::State& state) {
    QTemporaryDir dir;
    kw::TTransfer t;
    t.NAZWAW1 = QStringLiteral("SPÓŁDZIELNIA MLECZARSKA ŻÓŁW");
    t.NAZWAD1 = QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWE ŁĄKA");
    t.KONTOW = t.KONTOD = QStringLiteral("83101010230000261395100000");
    t.KWOTA = kw::Kwota::zGroszy(123456);
    t.TYTULEM1 = QStringLiteral("FAKTURA VAT NR 2026/12/0001");
    for (auto _ : state) {
        // The default settings are built inside the loop, so their construction is timed with the
        // stream.
        kw::Ustawienia u;
        // Every iteration overwrites the same w.txt.
        kw::ZapiszWydrukTekstowy(Wzor, {t, u, QString()}, dir.filePath(QStringLiteral("w.txt")));
    }
}
BENCHMARK(StrumienPrzelewu)->Unit(benchmark::kMicrosecond);

void Kodowanie(benchmark::State& state) {
    // The range values 0, 1 and 2 select "M", "L" and "G". DenseRange(0, 2) runs all three.
    const QString znaki = QStringList{"M", "L", "G"}.at(state.range(0));
    const QString tekst =
        QStringLiteral("Zażółć gęślą jaźń, ZAŻÓŁĆ GĘŚLĄ JAŹŃ 1 234,56 ").repeated(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(kw::KodujDlaDrukarki(tekst, znaki));
    // Items are characters of input per iteration, so the results read as characters coded per
    // second.
    state.SetItemsProcessed(state.iterations() * tekst.size());
}
BENCHMARK(Kodowanie)->DenseRange(0, 2);

} // namespace

// BENCHMARK_MAIN creates no Qt application object.
BENCHMARK_MAIN();
