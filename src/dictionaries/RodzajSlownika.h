#pragma once

#include "przelew/tabele/Schemat.h"

#include <QString>
#include <array>

namespace kw {

// One of the two dictionaries of the title: its table in the data folder, the tag that orders
// it and the two columns its editor changes, in the editor's order.
struct RodzajSlownika {
    QString plik;
    TagIndeksu tag;
    std::array<const char*, 2> pola;
};

// Payment titles: TYTULEM1 and TYTULEM2, ordered by the two lines joined.
const RodzajSlownika& SlownikTytulow();
// Budget classification: OZNACZENIE and OPIS, ordered by the description.
const RodzajSlownika& SlownikKlasyfikacji();

// The two columns of one dictionary row, in the order of RodzajSlownika::pola.
struct WpisSlownika {
    QString pierwsze;
    QString drugie;

    bool operator==(const WpisSlownika&) const = default;
};

} // namespace kw
