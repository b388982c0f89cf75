/*
 * Maps a column's field name to the index tag and the message for ordering the history, from a
 * fixed table of three entries.
 */
#include "history/SortowanieHistorii.h"

#include <array>

namespace kw {

std::optional<SortowanieHistorii> SortowaniePola(const QString& pole) {
    static const std::array<SortowanieHistorii, 3> porzadki{{
        {QStringLiteral("DATA"), QStringLiteral("Zapisy zostały posortowane według DATY.")},
        {QStringLiteral("NAZWAD1"),
         QStringLiteral("Zapisy zostały posortowane według NAZWY DŁUŻNIKA.")},
        {QStringLiteral("NAZWAW1"),
         QStringLiteral("Zapisy zostały posortowane według NAZWY WIERZYCIELA.")},
    }};
    // Upper-casing lets "nazwad1" pick the NAZWAD1 order; after that the tags are compared
    // exactly.
    const QString nazwa = pole.toUpper();
    for (const SortowanieHistorii& s : porzadki)
        if (s.tag == nazwa)
            return s;
    // Any other column, such as KWOTA, gives nothing.
    return std::nullopt;
}

} // namespace kw
