#pragma once

#include "przelew/Ustawienia.h"

#include <QString>
#include <array>
#include <optional>

namespace kw {

using LinieKoperty = std::array<QString, 4>;

// The envelope dialog's proposal: a third line holding a comma (a street, then the postal code
// and the town) becomes the third and fourth lines, each trimmed; else the lines stay.
LinieKoperty RozdzielAdres(const QString (&linie)[4]);

// The field codes "AD1".."AD4" (addressee) and "ND1".."ND4" (sender, empty unless the sender is
// printed) of the envelope settings; nothing for any other code. The code is upper-case.
std::optional<QString> LiniaKoperty(const QString& kod, const Ustawienia& ustawienia);

} // namespace kw
