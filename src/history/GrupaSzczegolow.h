#pragma once

#include <QString>

namespace kw {

// Which of the three groups of the detail panel a record shows.
enum class GrupaSzczegolow { Ogolny, ZUS, Podatek };

// By the template kind, in any letter case; a record of no known kind whose form code starts
// with Z (also z) was printed on a ZUS form.
GrupaSzczegolow GrupaRekordu(const QString& typWydruku, const QString& kodFormularza);

} // namespace kw
