// The history window on 1 000 000 records: from its creation to the painted grid on the newest
// record, and a change of the order by a column title up to the grid painted again.
#include "GlownaBenchmarku.h"
#include "HistoriaTestowa.h"
#include "history/okna/TFrmHistoriaOperacji.h"
#include "platform/okna/MessageBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QPrinter>
#include <QTableView>

namespace kw {
namespace {

struct OknoHistorii {
    explicit OknoHistorii(const QString& folder)
        : okno({folder, folder, folder + QStringLiteral("/CONFIG.INI"), ustawienia,
                [this]() -> QPrinter& { return drukarka; }}) {}
    Ustawienia ustawienia;
    QPrinter drukarka;
    TFrmHistoriaOperacji okno;
};

void Pokaz(TFrmHistoriaOperacji& okno) {
    okno.resize(1200, 800);
    okno.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(okno.DBGrid1->grab());
}

void BM_OknoHistoriiNaOstatnimZapisie(benchmark::State& state) {
    const QString folder = HistoriaTestowa();
    for (auto _ : state) {
        OknoHistorii h(folder);
        h.okno.Przygotuj();
        Pokaz(h.okno);
        const int ostatni = h.okno.DBGrid1->model()->rowCount() - 1;
        if (h.okno.DBGrid1->currentIndex().row() != ostatni)
            state.SkipWithError("the newest record is not current");
        state.PauseTiming();
        h.okno.Zamknij();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OknoHistoriiNaOstatnimZapisie)->Unit(benchmark::kMillisecond);

// By payer, then by date again: each click is one change of the order.
void BM_ZmianaPorzadku(benchmark::State& state) {
    UstawResponderKomunikatow([](const Komunikat&) { return Odpowiedz::Ok; });
    OknoHistorii h(HistoriaTestowa());
    h.okno.Przygotuj();
    Pokaz(h.okno);
    int kolumna = 2;
    for (auto _ : state) {
        emit h.okno.DBGrid1->horizontalHeader()->sectionClicked(kolumna);
        QApplication::processEvents();
        benchmark::DoNotOptimize(h.okno.DBGrid1->grab());
        kolumna = kolumna == 2 ? 1 : 2;
    }
    h.okno.Zamknij();
}
BENCHMARK(BM_ZmianaPorzadku)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kw

int main(int argc, char** argv) {
    return kw::bench::UruchomBenchmarki<QApplication>(argc, argv);
}
