#pragma once

#include "dbf/Table.h"
#include "przelew/tabele/Foldery.h"

namespace kw {
class Postep;
class Pytania;
} // namespace kw

namespace kw {

// The main window's tables that the reorganisation closes and opens again; the batch table
// belongs to the batch window (without it the batch file is packed on its own).
struct TabeleDoPorzadkowania {
    dbf::Table& kontrahenci;
    dbf::Table& historia;
    dbf::Table* zbiorowka = nullptr;
};

// "Porządkowanie": after two questions packs the contractor, history and batch tables and
// builds their indexes anew. Returns whether it ran to the end. A table that cannot be had
// exclusively is reported and left open as before, with its index intact. It can be stopped
// between tables: those done stay done, the others as they were.
bool Porzadkowanie(const Foldery& foldery, TabeleDoPorzadkowania tabele, Pytania& pytania,
                   Postep& postep);

} // namespace kw
