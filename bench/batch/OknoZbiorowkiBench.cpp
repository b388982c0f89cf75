// The batch window on 10 000 transfers, from its creation to its first painted grid.
#include "GlownaBenchmarku.h"
#include "ZbiorowkaTestowa.h"
#include "batch/okna/TZbiorowkaFrm.h"

#include <QApplication>
#include <QPrinter>
#include <QTableView>

namespace kw {
namespace {

// Settings and printer live outside the loop, but the window is built, shown and destroyed inside
// each iteration, so its teardown is timed as well.
void BM_OknoZbiorowki(benchmark::State& state) {
    const QTemporaryDir& dir = FolderZbiorowkiTestowej();
    Ustawienia ustawienia;
    QPrinter drukarka;
    for (auto _ : state) {
        TZbiorowkaFrm okno(OtoczenieZbiorowki{dir.path(),
                                              dir.path(),
                                              dir.filePath("CONFIG.INI"),
                                              ustawienia,
                                              {[] { return TTransfer(); }, {}},
                                              [&]() -> QPrinter& { return drukarka; },
                                              {}});
        okno.resize(1200, 800);
        okno.show();
        // Pending show, layout and paint events run here, so grab renders a laid-out grid rather
        // than an unpainted widget.
        QApplication::processEvents();
        benchmark::DoNotOptimize(okno.DBGrid1->grab());
    }
}
BENCHMARK(BM_OknoZbiorowki)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kw

int main(int argc, char** argv) {
    // Widgets need a QApplication, not just a core or GUI application.
    return kw::bench::UruchomBenchmarki<QApplication>(argc, argv);
}
