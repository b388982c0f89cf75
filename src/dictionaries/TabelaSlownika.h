#pragma once

#include "dbf/Table.h"
#include "dictionaries/RodzajSlownika.h"

#include <cstdint>
#include <vector>

namespace kw {

// A row of a dictionary as the list shows it: its number in the table and its entry.
struct WierszSlownika {
    std::uint32_t numer;
    WpisSlownika wpis;
};

// A dictionary table, open shared while its window lives. Every failure throws kw::dbf::Error.
class TabelaSlownika {
public:
    // Creates the index when the data folder has none (the reorganisation deletes it), then
    // opens the table in the order of its tag.
    TabelaSlownika(const RodzajSlownika& rodzaj, const QString& folderDanych);

    // The rows in the tag's order, read again, so that other users' changes show.
    std::vector<WierszSlownika> Wiersze();

    std::uint32_t Dopisz(const WpisSlownika& wpis); // returns the new row's number
    void Popraw(std::uint32_t numer, const WpisSlownika& wpis);
    void Usun(std::uint32_t numer);

    // The row the tag's seek of the text lands on; 0 when no key begins with it.
    std::uint32_t Szukaj(const QString& poczatek);

private:
    void zapisz(const WpisSlownika& wpis);

    const RodzajSlownika& rodzaj_;
    dbf::Table tabela_;
};

} // namespace kw
