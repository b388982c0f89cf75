// The full contractor list (Kontrahp.zsk) of 1 000 and 10 000 contractors printed to a PDF file,
// with the peak memory of the process, which must not grow with the number of pages.
#include "GlownaBenchmarku.h"
#include "contractors/ListyKontrahentow.h"
#include "printing/DrukarkaPdf.h"
#include "printing/DrukujZestawienie.h"
#include "printing/WierszeTabeli.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace kw {
namespace {

// Builds a separate folder k<ile> inside dir, so the 1 000 and 10 000 runs each get their own
// kontrah.dbf, with KOD numbered 1 to ile.
QString Rejestr(const QTemporaryDir& dir, int ile) {
    const QString folder = dir.filePath(QStringLiteral("k%1").arg(ile));
    QDir().mkpath(folder);
    dbf::Table::Create(NazwaLokalna(folder), "kontrah.dbf", SchematKontrahentow().kolumny);
    dbf::Table t;
    OtworzTabele(t, folder, PlikTabeli::Kontrahenci);
    for (int i = 0; i < ile; ++i) {
        t.Append();
        t.SetNumber("KOD", i + 1);
        PiszTekst(t, "NAZWA1", QStringLiteral("Przedsiębiorstwo Wielobranżowe nr %1").arg(i));
        PiszTekst(t, "ADRES", QStringLiteral("ul. Długa %1, 90-001 Łódź").arg(i));
        PiszTekst(t, "KONTO1", QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
        PiszTekst(t, "NIP", QStringLiteral("526-025-02-74"));
        t.Post();
    }
    return folder;
}

// ru_maxrss is the peak resident size of the whole process, in kilobytes on Linux; since it is a
// peak, the 10 000 run's value also covers everything before it, the 1 000 run included.
long SzczytPamieciKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The table is built and opened outside the loop; each iteration makes a new PDF printer and a new
// row source over the same open table, so only the printing is timed.
void BM_ListaKontrahentowDoPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = Rejestr(dir, static_cast<int>(state.range(0)));
    dbf::Table tabela;
    OtworzTabele(tabela, folder, PlikTabeli::Kontrahenci);
    Ustawienia u;
    // The list template is read from the source tree through KW_SOURCE_DIR.
    const QString wzor = QStringLiteral(KW_SOURCE_DIR "/dist/Kontrahp.zsk");
    for (auto _ : state) {
        DrukarkaPdf pdf(dir.filePath(QStringLiteral("lista.pdf")));
        WierszeTabeli wiersze(tabela);
        DrukujZestawienie(wzor, wiersze, ParametryListyKontrahentow(tabela, u), u, pdf);
    }
    // Recorded after the loop, so it includes the peak of every timed print.
    state.counters["szczyt_KiB"] = static_cast<double>(SzczytPamieciKiB());
}
BENCHMARK(BM_ListaKontrahentowDoPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kw

int main(int argc, char** argv) {
    return kw::bench::UruchomBenchmarki<QGuiApplication>(argc, argv);
}
