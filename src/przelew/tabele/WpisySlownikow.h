#pragma once

#include <QString>
#include <vector>

namespace kw {

// An entry the blank dictionary tables ship with: the two columns of its row, in the table's
// column order (tytulem: TYTULEM1, TYTULEM2; klasbud: OPIS, OZNACZENIE).
struct WpisWzorcowy {
    QString pierwsza;
    QString druga;
};

// Titles a transfer commonly carries.
const std::vector<WpisWzorcowy>& TytulyWzorcowe();

// Budget classification (section, chapter, paragraph) of the taxes and fees most often paid to
// a tax office or a municipality, as the Minister of Finance's classification of revenue
// (Dz.U. 2022 poz. 513, consolidated text) names them.
const std::vector<WpisWzorcowy>& KlasyfikacjeWzorcowe();

} // namespace kw
