#pragma once

#include <QString>
#include <array>

namespace kw {

using LinieKoperty = std::array<QString, 4>;

// The envelope dialog's proposal: a third line holding a comma (a street, then the postal code
// and the town) becomes the third and fourth lines, each trimmed; else the lines stay.
LinieKoperty RozdzielAdres(const QString (&linie)[4]);

} // namespace kw
