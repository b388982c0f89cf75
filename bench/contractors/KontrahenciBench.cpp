// The contractor register on a kontrah.dbf of 10 000 contractors: the window up to its first
// painted page, one quick-search keystroke, and a full-text search that examines every row.
#include "GlownaBenchmarku.h"
#include "contractors/KontrahentWTabeli.h"
#include "contractors/SzukanieWTabeli.h"
#include "contractors/okna/TFrmKontrahenci.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <random>

namespace kw {
namespace {

constexpr int kKontrahentow = 10000;

// Twelve surnames containing Polish letters, so the stored names hold non-ASCII text.
const char* const kNazwiska[] = {"Kowalski",  "Nowak",    "Wiśniewski",  "Wójcik",
                                 "Kowalczyk", "Kamiński", "Lewandowski", "Zieliński",
                                 "Szymański", "Woźniak",  "Dąbrowski",   "Kozłowski"};

// One contractor folder for the whole run.
const QString& folder() {
    // Folder, table and index are function statics built by the first call; every later call, from
    // any benchmark in the run, only returns the path.
    static QTemporaryDir dir;
    static const bool gotowy = [] {
        dbf::Table::Create(NazwaLokalna(dir.path()), "kontrah.dbf", SchematKontrahentow().kolumny);
        // The index is created on the empty table before any row is appended.
        UtworzIndeksJesliBrak(dir.path(), PlikTabeli::Kontrahenci, TagiKontrahentowPorzadkowanie());
        dbf::Table t;
        OtworzTabele(t, dir.path(), PlikTabeli::Kontrahenci);
        // A fixed seed gives the same names, numbers and remarks on every run.
        std::mt19937 los(7);
        for (int i = 0; i < kKontrahentow; ++i) {
            Kontrahent k;
            k.NAZWA1 = QString::fromUtf8(kNazwiska[los() % std::size(kNazwiska)]) +
                       QStringLiteral(" ") + QString::number(los() % 100000);
            k.ADRES = QStringLiteral("ul. Długa %1, Łódź").arg(i);
            k.INFO = QStringLiteral("uwagi %1").arg(los() % 1000);
            k.KONTO1 = QStringLiteral("61109010140000071219812874");
            k.NIP = QStringLiteral("5260250274");
            // Even rows are debtors; every row is a creditor.
            k.DLUZNIK = i % 2 == 0;
            k.WIERZYCIEL = true;
            t.Append();
            // Filled straight in the table: numbering 10 000 rows one by one is not measured.
            t.SetNumber("KOD", i + 1);
            PiszTekst(t, "NAZWA1", k.NAZWA1);
            PiszTekst(t, "ADRES", k.ADRES);
            PiszTekst(t, "INFO", k.INFO);
            PiszTekst(t, "KONTO1", k.KONTO1);
            PiszTekst(t, "NIP", k.NIP);
            t.SetLogical("DLUZNIK", k.DLUZNIK);
            t.SetLogical("WIERZYCIEL", k.WIERZYCIEL);
            t.Post();
        }
        t.Commit();
        return true;
    }();
    // Because this static is initialised from gotowy, it comes into being only after the fill
    // lambda has run.
    static const QString sciezka = gotowy ? dir.path() : QString();
    return sciezka;
}

// okno is declared after pamiec and wgNazw, and members are built in declaration order, so both
// exist before the window receives them.
struct Rejestr {
    PamiecKontrahentow pamiec;
    bool wgNazw = true;
    TFrmKontrahenci okno{{folder(), folder(), folder() + QStringLiteral("/CONFIG.INI"), pamiec,
                          wgNazw, nullptr, nullptr}};
};

void BM_RegisterFirstPage(benchmark::State& state) {
    // Called before the loop so that building the 10 000 rows does not land in the first timed
    // iteration.
    folder();
    for (auto _ : state) {
        Rejestr r;
        r.okno.Przygotuj(QLatin1Char('A'), false);
        r.okno.resize(1200, 800);
        r.okno.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(r.okno.DBGrid1->grab());
        // Closing is excluded from the timing, but destroying r at the end of the iteration is
        // still timed.
        state.PauseTiming();
        r.okno.Zamknij();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterFirstPage)->Unit(benchmark::kMillisecond);

// The window is opened once; each iteration types one letter of kowalsw, cycling through its seven
// letters.
void BM_QuickSearchKeystroke(benchmark::State& state) {
    Rejestr r;
    r.okno.Przygotuj(QLatin1Char('A'), false);
    r.okno.show();
    QApplication::processEvents();
    const QString litery = QStringLiteral("kowalsw");
    int i = 0;
    for (auto _ : state) {
        const QString litera = litery.mid(i++ % litery.size(), 1);
        // The key code is always Key_A; the character actually typed travels in the event's text.
        QKeyEvent klawisz(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, litera);
        QApplication::sendEvent(r.okno.DBGrid1, &klawisz);
        QApplication::processEvents();
        // After every seventh key, at i = 7, 14 and so on, seven untimed backspaces clear the
        // search text, so the typed text never grows past seven letters.
        if (i % litery.size() == 0) {
            state.PauseTiming();
            for (int j = 0; j < litery.size(); ++j) {
                QKeyEvent cofnij(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
                QApplication::sendEvent(r.okno.DBGrid1, &cofnij);
            }
            state.ResumeTiming();
        }
    }
    r.okno.Zamknij();
}
BENCHMARK(BM_QuickSearchKeystroke)->Unit(benchmark::kMicrosecond);

// As the search window runs it: slices of rows with the event loop turning between them.
void BM_FullTextSearchAllRows(benchmark::State& state) {
    dbf::Table t;
    OtworzTabele(t, folder(), PlikTabeli::Kontrahenci);
    // Tag NAZWA1 is made active on the table before it is handed to the search.
    t.IndexName("NAZWA1");
    for (auto _ : state) {
        // A text that appears in no row, so the search cannot stop early on a match.
        SzukanieWTabeli szukanie(t, QStringLiteral("nie ma takiego tekstu"), true);
        while (szukanie.Krok(256) == SzukanieWTabeli::Stan::Trwa)
            QApplication::processEvents();
        // Any count other than 10 000 marks the run as failed rather than timing a partial search.
        if (szukanie.Zbadane() != kKontrahentow)
            state.SkipWithError("not every row was examined");
    }
}
BENCHMARK(BM_FullTextSearchAllRows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kw

int main(int argc, char** argv) {
    return kw::bench::UruchomBenchmarki<QApplication>(argc, argv);
}
