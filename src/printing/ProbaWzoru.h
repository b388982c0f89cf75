#pragma once

#include "printing/ZrodloWydruku.h"

namespace kw {

// Runs the template for the transfer on a canvas that keeps nothing, so that a wrong line
// anywhere in it is known before the first page reaches a printer or a file. Throws BladWzoru.
void SprobujWzor(const QStringList& linie, const QString& wzor, const ZrodloWydruku& zrodlo);

} // namespace kw
