#pragma once

#include <QString>
#include <optional>

namespace kw {

// The order a column title chooses: the index tag and what the user is told.
struct SortowanieHistorii {
    QString tag;
    QString komunikat;
};

// Only DATA, NAZWAD1 and NAZWAW1 (in any letter case) order the history.
std::optional<SortowanieHistorii> SortowaniePola(const QString& pole);

inline const QString TytulSortowania = QStringLiteral("Sortowanie");

} // namespace kw
