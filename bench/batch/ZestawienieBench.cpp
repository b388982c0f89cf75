// The collective statement of 1 000 transfers, names of the payees included, to a PDF file.
#include "GlownaBenchmarku.h"
#include "batch/ZestawienieZbiorcze.h"
#include "printing/DrukarkaPdf.h"
#include "printing/RysowanieNaDrukarce.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace kw {
namespace {

constexpr int kPrzelewow = 1000;

// Even rows are WZO and odd rows WZZ; amounts start at 100 000 grosze and rise by one grosz per
// row.
std::vector<RekordZbiorowki> rekordy() {
    std::vector<RekordZbiorowki> r(kPrzelewow);
    for (int i = 0; i < kPrzelewow; ++i) {
        r[i].TYP_WYDRUK = i % 2 == 0 ? QStringLiteral("WZO") : QStringLiteral("WZZ");
        r[i].KWOTA = Kwota::zGroszy(100000 + i);
        r[i].NAZWAW1 = QStringLiteral("Przedsiębiorstwo „Łączność” %1").arg(i);
        r[i].KONTOW = QStringLiteral("27 1140 2004 0000 3002 0135 5387");
        r[i].TYTULEM1 = QStringLiteral("Faktura %1/2024").arg(i);
        r[i].TYP_WPLATY = QStringLiteral("S");
        r[i].DEKLARACJA = QStringLiteral("032024");
    }
    return r;
}

// Records and header are built once; each iteration opens a new DrukarkaPdf on the same path, so
// the file is rewritten every time and both drawing and output are timed.
void BM_ZestawienieDoPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const std::vector<RekordZbiorowki> r = rekordy();
    NaglowekZestawienia n;
    n.data = QDate(2024, 3, 15);
    n.nazwa1 = QStringLiteral("Jan Kowalski");
    n.konto = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    n.podsumowanie = QStringLiteral("Razem: 1000 przelewów");
    // With this flag set the statement also prints the payee names, the heavier layout this
    // benchmark times.
    n.nazwyWierzycieli = true;
    for (auto _ : state) {
        DrukarkaPdf pdf(dir.filePath("zestawienie.pdf"));
        RysujNaDrukarce(pdf, QPageLayout::Portrait,
                        [&](Canvas& canvas) { RysujZestawienie(canvas, n, r); });
    }
}
BENCHMARK(BM_ZestawienieDoPdf)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kw

// PDF pages need fonts, so a GUI application; the offscreen platform serves without a display.
int main(int argc, char** argv) {
    return kw::bench::UruchomBenchmarki<QGuiApplication>(argc, argv);
}
