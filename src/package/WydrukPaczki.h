#pragma once

#include "dbf/Table.h"

#include <functional>

namespace kw {

// What an unattended print of the package did; the caller learns it from the exit status.
struct WynikPaczki {
    int wydrukowane = 0;
    int pominiete = 0;
    // 0 every marked row printed, 3 some skipped or failed, 1 none could be printed.
    int KodWyjscia() const;
};

// What became of one marked row.
enum class WydrukWiersza { Wydrukowany, Pominiety, Przerwany };

// Goes through the marked rows in physical order and hands each, current in the table, to
// `drukuj`, until a row ends the run. With `odznaczaj` a printed row is unmarked at once, so a
// run stopped later does not print it again.
WynikPaczki DrukujZaznaczone(dbf::Table& paczka, bool odznaczaj,
                             const std::function<WydrukWiersza(const dbf::Table& wiersz)>& drukuj);

} // namespace kw
