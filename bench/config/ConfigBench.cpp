// Reading and writing CONFIG.INI happens at start and exit and after every print (margins);
// each should stay far below what a user notices, even for a damaged 5 MB file.
#include "platform/IniFile.h"
#include "przelew/config/Konfiguracja.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Folder {
    QTemporaryDir dir;
    QString ini() const { return dir.filePath(QStringLiteral("CONFIG.INI")); }
};

// A configuration as a long-used installation has it: every key plus a few hundred margins.
void zapiszPelna(const Folder& f) {
    kw::Konfiguracja k;
    k.plikIstnial = true;
    kw::ZapiszKonfiguracje(f.ini(), f.dir.path(), k);
    QList<QPair<QString, QString>> marginesy;
    for (int i = 0; i < 300; ++i)
        marginesy.append({QStringLiteral("Wzor%1.wzo").arg(i), QString::number(i % 10)});
    kw::ZapiszKlucze(f.ini(), QStringLiteral("Margines Lewy"), marginesy);
}

void BM_CzytajKonfiguracje(benchmark::State& state) {
    Folder f;
    zapiszPelna(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(kw::CzytajKonfiguracje(f.ini(), f.dir.path()));
}
BENCHMARK(BM_CzytajKonfiguracje)->Unit(benchmark::kMillisecond);

void BM_ZapiszKonfiguracje(benchmark::State& state) {
    Folder f;
    zapiszPelna(f);
    const kw::Konfiguracja k = kw::CzytajKonfiguracje(f.ini(), f.dir.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(kw::ZapiszKonfiguracje(f.ini(), f.dir.path(), k));
}
BENCHMARK(BM_ZapiszKonfiguracje)->Unit(benchmark::kMillisecond);

void BM_ZapiszMargines(benchmark::State& state) {
    Folder f;
    zapiszPelna(f);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            kw::ZapiszMargines(f.ini(), true, QStringLiteral("/x/Wzor7.wzo"), ++i % 10));
}
BENCHMARK(BM_ZapiszMargines)->Unit(benchmark::kMillisecond);

void BM_CzytajUszkodzony5MB(benchmark::State& state) {
    Folder f;
    QFile plik(f.ini());
    plik.open(QIODevice::WriteOnly);
    plik.write(QByteArray(5 * 1024 * 1024, 'x'));
    plik.write("\r\n[Parametry]\r\nDrukarka=I\r\n");
    plik.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(kw::CzytajKonfiguracje(f.ini(), f.dir.path()));
}
BENCHMARK(BM_CzytajUszkodzony5MB)->Unit(benchmark::kMillisecond);

} // namespace
