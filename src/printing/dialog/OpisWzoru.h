#pragma once

#include <QString>
#include <array>

namespace kw {

// The first four lines of a template: three lines describing the form and its code. Lines
// the file does not have are empty. A dot-matrix template keeps its header in comment lines;
// their ";" is no part of the description or the code.
std::array<QString, 4> CzytajOpisWzoru(const QString& sciezka);

} // namespace kw
