#pragma once

#include <QString>

namespace kw {

class Pytania;

// Hands the file to the printer as one raw job with this title, bytes unchanged; an empty
// printer name means the system's default printer. A failure is told through `pytania`; then
// false.
bool WyslijDoDrukarki(const QString& plik, const QString& drukarka, const QString& tytul,
                      Pytania& pytania);

} // namespace kw
