// A history of 1 000 000 rows, a thousand a day for a thousand days as the main window appends
// them: counting a month's range (30 000 rows), deleting a range of 10 000 rows and the text
// export of 100 000 rows.
#include "history/EksportTekstowy.h"
#include "history/UsuwanieZapisow.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace kw {
namespace {

constexpr int WierszyDziennie = 1000;
constexpr int Dni = 1000;
const QDate Poczatek(2022, 1, 1);
const QString Folder = QStringLiteral("/tmp/kw-history-bench");
const QString Kopia = QStringLiteral("/tmp/kw-history-bench/kopia");

void DopiszDzien(dbf::Table& t, const QDate& dzien) {
    const std::string data = dzien.toString(QStringLiteral("yyyyMMdd")).toStdString();
    for (int i = 0; i < WierszyDziennie; ++i) {
        t.Append();
        t.SetText("RODZAJ", "P1");
        t.SetText("DATA", data);
        t.SetText("DATAP", data);
        PiszTekst(t, "NAZWAD1", QStringLiteral("Przedsiębiorstwo Wielobranżowe nr %1").arg(i));
        PiszTekst(t, "ADRESD", QStringLiteral("ul. Długa %1, 90-001 Łódź").arg(i));
        t.SetText("KONTOD", "61 1090 1014 0000 0712 1981 2874");
        PiszTekst(t, "NAZWAW1", QStringLiteral("Zakład Usług Różnych %1").arg(i % 97));
        t.SetText("KONTOW", "83 1010 1023 0000 2613 9510 0000");
        t.SetScaled("KWOTA", 1000 + i, 2);
        t.SetText("WALUTA", "PLN");
        PiszTekst(t, "TYTULEM1", QStringLiteral("Faktura VAT nr %1/2024").arg(i));
        t.SetText("TYP_WYDRUK", "WZO");
        t.Post();
    }
}

// Generated once; later runs reuse it.
QString Historia() {
    const QString gotowe = Folder + QStringLiteral("/gotowe");
    if (QFile::exists(gotowe))
        return Folder;
    QDir(Folder).removeRecursively();
    QDir().mkpath(Kopia);
    dbf::Table::Create(NazwaLokalna(Folder), "histoper.dbf", SchematPrzelewu().kolumny);
    {
        dbf::Table t;
        OtworzTabele(t, Folder, PlikTabeli::Historia, {.exclusive = true});
        for (int d = 0; d < Dni; ++d)
            DopiszDzien(t, Poczatek.addDays(d));
        for (const TagIndeksu& tag : TagiHistorii())
            t.IndexTag("", tag.nazwa, tag.wyrazenie);
        t.Commit();
    }
    QFile(gotowe).open(QIODevice::WriteOnly);
    return Folder;
}

void Otworz(dbf::Table& t, const QString& folder) {
    OtworzTabele(t, folder, PlikTabeli::Historia);
    t.IndexName("DATA");
    t.Last();
}

void BM_LiczbaZapisowMiesiaca(benchmark::State& state) {
    dbf::Table t;
    Otworz(t, Historia());
    const QDate od = Poczatek.addDays(500);
    for (auto _ : state)
        benchmark::DoNotOptimize(PoliczZakres(t, od, od.addDays(29)));
    state.counters["wierszy"] = PoliczZakres(t, od, od.addDays(29));
}
BENCHMARK(BM_LiczbaZapisowMiesiaca)->Unit(benchmark::kMillisecond);

// Each run deletes from a fresh copy of the table.
void BM_Usuniecie10000Zapisow(benchmark::State& state) {
    const QString zrodlo = Historia();
    const QDate od = Poczatek.addDays(300);
    std::uint32_t usunietych = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* plik : {"/histoper.dbf", "/histoper.nsx"}) {
            QFile::remove(Kopia + QLatin1String(plik));
            QFile::copy(zrodlo + QLatin1String(plik), Kopia + QLatin1String(plik));
        }
        dbf::Table t;
        Otworz(t, Kopia);
        state.ResumeTiming();
        usunietych = UsunZakres(t, od, od.addDays(9));
    }
    state.counters["wierszy"] = usunietych;
}
BENCHMARK(BM_Usuniecie10000Zapisow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EksportTekstowy100000Zapisow(benchmark::State& state) {
    dbf::Table t;
    Otworz(t, Historia());
    const QDate od = Poczatek.addDays(100);
    std::uint32_t zapisow = 0;
    for (auto _ : state)
        zapisow = ZapiszZakresTekstowo(t, od, od.addDays(99), Kopia + QStringLiteral("/h.txt"))
                      .value_or(0);
    state.counters["wierszy"] = zapisow;
}
BENCHMARK(BM_EksportTekstowy100000Zapisow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kw

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
