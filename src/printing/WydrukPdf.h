#pragma once

#include "printing/ZrodloWydruku.h"

namespace kw {

constexpr int RozdzielczoscPdf = 600;

// The transfer printed to a PDF file through the printer path: A4 at 600 dpi, the page origin
// at the paper's corner (a file has no unprintable edge). Throws BladWzoru.
void DrukujDoPdf(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& plikPdf);

} // namespace kw
