/*
 * Walks the package table, hands each marked row to a print callback, counts printed and skipped
 * rows and turns the counts into an exit code. A printed row can be unmarked and committed at
 * once.
 */
#include "package/WydrukPaczki.h"

namespace kw {
namespace {

void odznacz(dbf::Table& paczka) {
    paczka.Edit();
    paczka.SetLogical("ZAZNACZONY", false);
    paczka.Post();
    paczka.Commit();
}

} // namespace

int WynikPaczki::KodWyjscia() const {
    if (pominiete == 0)
        return 0;
    // With 2 printed and 1 skipped this gives 3, and with none printed and 1 skipped it gives 1.
    // With no marked rows at all it gives 0.
    return wydrukowane == 0 ? 1 : 3;
}

WynikPaczki DrukujZaznaczone(dbf::Table& paczka, bool odznaczaj,
                             const std::function<WydrukWiersza(const dbf::Table& wiersz)>& drukuj) {
    WynikPaczki wynik;
    for (paczka.First(); !paczka.Eof(); paczka.Next()) {
        if (!paczka.GetLogical("ZAZNACZONY"))
            continue;
        const WydrukWiersza w = drukuj(paczka);
        if (w == WydrukWiersza::Przerwany)
            break;
        if (w == WydrukWiersza::Pominiety) {
            ++wynik.pominiete;
            continue;
        }
        ++wynik.wydrukowane;
        if (odznaczaj)
            odznacz(paczka);
    }
    return wynik;
}

} // namespace kw
