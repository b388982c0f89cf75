// The zip backup of a data folder of 100 MB, the size of many years of history, and the check a
// restore makes of it.
#include "archiver/OdczytKopiiZip.h"
#include "archiver/ZapisKopiiZip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kw {
namespace {

constexpr int Tabel = 4;
constexpr qint64 RozmiarTabeli = 25LL * 1024 * 1024;

// Rows as the history table holds them: names, accounts and amounts padded with spaces.
QByteArray wiersz(int i) {
    return QStringLiteral(" KF20240102Jan Kowalski %1%2Urząd Skarbowy %3%4%5")
        .arg(i, -40)
        .arg(QStringLiteral("ul. Długa %1").arg(i % 977), -60)
        .arg(i % 97, -40)
        .arg(QStringLiteral("%1").arg(i * 7919LL % 100000000000LL, 26, 10, QLatin1Char('0')))
        .arg(i * 13 % 100000, 15)
        .toLatin1();
}

struct DaneDoKopii {
    QTemporaryDir katalog;
    QString dane = katalog.filePath(QStringLiteral("Dane"));
    QString zip = katalog.filePath(QStringLiteral("kopia.zip"));

    DaneDoKopii() {
        QDir().mkpath(dane);
        for (int t = 0; t < Tabel; ++t) {
            QFile f(dane + QStringLiteral("/tabela%1.dbf").arg(t));
            f.open(QIODevice::WriteOnly);
            for (int i = 0; f.size() < RozmiarTabeli; ++i)
                f.write(wiersz(i + t * 1000000));
        }
    }
};

DaneDoKopii& dane() {
    static DaneDoKopii instancja;
    return instancja;
}

void BM_KopiaZip100MB(benchmark::State& state) {
    for (auto _ : state)
        ZapiszKopieZip(dane().dane, dane().zip);
    state.counters["MB_zip"] = static_cast<double>(QFile(dane().zip).size()) / (1024 * 1024);
}
BENCHMARK(BM_KopiaZip100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SprawdzenieKopii100MB(benchmark::State& state) {
    ZapiszKopieZip(dane().dane, dane().zip);
    for (auto _ : state)
        SprawdzKopieZip(dane().zip);
}
BENCHMARK(BM_SprawdzenieKopii100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kw
