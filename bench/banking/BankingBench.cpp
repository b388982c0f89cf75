// One million account checks and one million amounts in words, each meant to take under a second.
#include "przelew/zasady/NumerKonta.h"
#include "przelew/zasady/Slownie.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr int Milion = 1000000;

// Builds a million 26-character digit strings from a generator seeded with 26, so every run checks
// the same numbers; the vector is filled before the timed loop starts.
std::vector<QString> konta() {
    std::mt19937 los(26);
    std::uniform_int_distribution<int> cyfra(0, 9);
    std::vector<QString> wynik;
    wynik.reserve(Milion);
    for (int i = 0; i < Milion; ++i) {
        // The string is sized with zeros first so the range-for can overwrite each of its 26
        // characters in place.
        QString s(26, QLatin1Char('0'));
        for (QChar& c : s)
            c = QLatin1Char(static_cast<char>('0' + cyfra(los)));
        wynik.push_back(s);
    }
    return wynik;
}

// A 64-bit generator and a long long range are needed because the upper bound, 10 000 000 000
// grosze, does not fit in a 32-bit int.
std::vector<kw::Kwota> kwoty() {
    std::mt19937_64 los(26);
    // Up to a hundred million zloty in whole grosze: every group and noun occurs.
    std::uniform_int_distribution<long long> grosze(0, 10000000000LL);
    std::vector<kw::Kwota> wynik;
    wynik.reserve(Milion);
    for (int i = 0; i < Milion; ++i)
        wynik.push_back(kw::Kwota::zGroszy(grosze(los)));
    return wynik;
}

void SprawdzNumerKontaMilion(benchmark::State& state) {
    const std::vector<QString> dane = konta();
    for (auto _ : state) {
        // Each check's result is added up so the loop produces a value that DoNotOptimize keeps
        // alive.
        int poprawnych = 0;
        for (const QString& konto : dane)
            poprawnych += kw::SprawdzNumerKonta(konto);
        benchmark::DoNotOptimize(poprawnych);
    }
}
BENCHMARK(SprawdzNumerKontaMilion)->Unit(benchmark::kMillisecond);

void KwotaSlownieMilion(benchmark::State& state) {
    const std::vector<kw::Kwota> dane = kwoty();
    // The currency string is built once, outside the timed loop.
    const QString pln = QStringLiteral("PLN");
    for (auto _ : state) {
        qsizetype znakow = 0;
        for (const kw::Kwota& kwota : dane)
            znakow += kw::KwotaSlownie(kwota, pln).tekst.size();
        benchmark::DoNotOptimize(znakow);
    }
}
BENCHMARK(KwotaSlownieMilion)->Unit(benchmark::kMillisecond);

} // namespace
