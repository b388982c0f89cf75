/*
 * Runs the transfer template with the print policy on a canvas that draws nothing, so a BladWzoru
 * surfaces before any real output.
 */
#include "printing/ProbaWzoru.h"

#include "printing/CanvasBezRysowania.h"

namespace kw {
void SprobujWzor(const QStringList& linie, const QString& wzor, const ZrodloWydruku& zrodlo) {
    CanvasBezRysowania canvas;
    RysujPrzelew(canvas, linie, wzor, zrodlo, PolitykaWzoru::Wydruk());
}

} // namespace kw
