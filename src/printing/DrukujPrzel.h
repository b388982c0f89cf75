#pragma once

#include "printing/ZrodloWydruku.h"

#include <functional>

namespace kw {

class Drukarka;
class Pytania;

// The dot-matrix road of DrukujPrzel: the printer's settings as confirmed by the user (false when
// cancelled) and where messages go.
struct WydrukIglowy {
    std::function<bool(Ustawienia&)> ustawDrukarke;
    Pytania* pytania = nullptr;
};

// Prints the transfer with a graphic template as one job titled "KWITARKA". A dot-matrix
// template goes to the text-mode print on the printer's raw queue, when it has one and `iglowy`
// says how. True when something was printed. Throws BladWzoru, for a wrong template line before
// the job begins, so that no part of a form reaches the printer.
bool DrukujPrzel(const QString& wzor, const ZrodloWydruku& zrodlo, Drukarka& drukarka,
                 const WydrukIglowy& iglowy);

} // namespace kw
