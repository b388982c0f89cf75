// Start-up maintenance on tables of a size a long-used installation reaches.
#include "platform/Postep.h"
#include "platform/Pytania.h"
#include "przelew/tabele/FolderDanych.h"
#include "przelew/tabele/KonwersjeHistorii.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/Porzadkowanie.h"
#include "przelew/tabele/PusteTabele.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kw {
namespace {

// Each instance is a fresh temporary installation. The empty tables are generated first, the
// folders are then worked out from that path, and last the data folder is prepared.
struct Instalacja {
    QTemporaryDir katalog;
    Foldery foldery;

    Instalacja() {
        GenerujPusteTabele(katalog.path());
        foldery = UstalFoldery(katalog.path());
        PrzygotujFolderDanych(foldery);
    }
};

// The history table is recreated with only the first `kolumn` columns of SchematPrzelewu. The
// values 29 and 30 below give two layouts that differ in the 30th column.
void wypelnijHistorie(const Foldery& foldery, std::size_t kolumn, int wierszy) {
    dbf::Schema uklad(SchematPrzelewu().kolumny.begin(),
                      SchematPrzelewu().kolumny.begin() + static_cast<std::ptrdiff_t>(kolumn));
    dbf::Table::Create(NazwaLokalna(foldery.dane), NazwaLokalna(PlikTabeli::Historia), uklad, true);
    dbf::Table t;
    // The table is opened exclusively because it is filled right after being created.
    OtworzTabele(t, foldery.dane, PlikTabeli::Historia, {.exclusive = true});
    for (int i = 0; i < wierszy; ++i) {
        t.Append();
        t.SetText("RODZAJ", "KF");
        t.SetText("DATA", "20240102");
        // The quotes in each payer's name give the maintenance code embedded quote characters to
        // handle.
        t.SetText("NAZWAD1", "Jan \"Kowal\" Kowalski " + std::to_string(i));
        // Taking the row modulo 97 makes payee names repeat: rows 0, 97 and 194 all get "Urzad
        // Skarbowy 0".
        t.SetText("NAZWAW1", "Urzad Skarbowy " + std::to_string(i % 97));
        t.SetScaled("KWOTA", 123456 + i, 2);
        t.SetText("TYTULEM1", "Faktura " + std::to_string(i));
        t.Post();
    }
    // A single Commit is made after every row has been posted.
    t.Commit();
}

// Says yes to every question, so the work is measured and not the waiting.
class OdpowiadajTak : public Pytania {
public:
    // Yes/no questions get Tak, and every other question gets Ok.
    Odpowiedz Pokaz(const Komunikat& k) override {
        return k.przyciski == Przyciski::TakNie ? Odpowiedz::Tak : Odpowiedz::Ok;
    }
    WyborPliku WybierzPlik(const ZapytanieOPlik&) override { return {}; }
};

void BM_KonwersjaHistoriiE(benchmark::State& state) {
    OdpowiadajTak tak;
    for (auto _ : state) {
        state.PauseTiming();
        Instalacja inst;
        // The 29-column history is built untimed, so only KonwersjaHistoriiE is measured.
        wypelnijHistorie(inst.foldery, 29, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        KonwersjaHistoriiE(inst.foldery, tak);
    }
    // The item count is rows times iterations; for example, 5 iterations at 20000 rows give 100000
    // items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The sizes of 1000 and 20000 rows show how the cost grows with the history.
BENCHMARK(BM_KonwersjaHistoriiE)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_Porzadkowanie(benchmark::State& state) {
    OdpowiadajTak tak;
    for (auto _ : state) {
        state.PauseTiming();
        Instalacja inst;
        wypelnijHistorie(inst.foldery, 30, static_cast<int>(state.range(0)));
        dbf::Table kontrahenci, historia;
        OtworzKontrahentow(kontrahenci, inst.foldery);
        // Both tables are opened before the timer resumes, so opening is not measured as part of
        // Porzadkowanie.
        OtworzHistorie(historia, inst.foldery);
        state.ResumeTiming();
        Porzadkowanie(inst.foldery, {kontrahenci, historia}, tak, BezPostepu());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Porzadkowanie)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kw
