#pragma once

#include "printing/ZrodloWydruku.h"

#include <QImage>
#include <vector>

namespace kw {

class Pytania;

// Page images of the transfer: true colour on white, 1188 × 840 pixels in landscape and
// 840 × 1188 in portrait, drawn at 100 pixels per inch. Throws BladWzoru.
std::vector<QImage> RysujObrazyStron(const QString& wzor, const ZrodloWydruku& zrodlo);

// The page images saved as plik1.bmp, plik2.bmp … in the data folder. A dot-matrix template is
// refused with a message and gives false; nothing is rendered then.
bool BitMapujPrzel(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& folderDanych,
                   Pytania& pytania);

QString PlikObrazuStrony(const QString& folderDanych, int numer);

} // namespace kw
