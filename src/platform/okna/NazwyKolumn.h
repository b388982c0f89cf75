#pragma once

#include <QStringList>
#include <cstddef>

namespace kw {

// The table columns a grid shows, in its order, from the grid's own description of them.
template <class Kolumna, std::size_t N> QStringList NazwyKolumn(const Kolumna (&kolumny)[N]) {
    QStringList nazwy;
    for (const Kolumna& k : kolumny)
        nazwy << QString::fromLatin1(k.pole);
    return nazwy;
}

} // namespace kw
