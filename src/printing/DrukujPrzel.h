#pragma once

#include "printing/ZrodloWydruku.h"

#include <functional>

class QPrinter;

namespace kw {

// Prints the transfer with a graphic template as one job titled "KWITARKA". A dot-matrix
// template goes to `drukujIglowo` instead, by default to the text-mode print on the same printer
// (not to a PDF file). Throws BladWzoru; the job is ended either way.
void DrukujPrzel(const QString& wzor, const ZrodloWydruku& zrodlo, QPrinter& drukarka,
                 const std::function<void(const QString& wzor)>& drukujIglowo = {});

} // namespace kw
