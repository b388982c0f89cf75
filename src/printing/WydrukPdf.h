#pragma once

#include "printing/ZrodloWydruku.h"

namespace kw {

// The transfer printed to a PDF file through the printer path (DrukarkaPdf). Throws BladWzoru,
// also for a dot-matrix template, which has no pages to draw.
void DrukujDoPdf(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& plikPdf);

} // namespace kw
