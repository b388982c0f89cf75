#pragma once

#include "printing/PainterCanvas.h"
#include "printing/ZrodloWydruku.h"

#include <QImage>
#include <functional>
#include <vector>

namespace kw {

class Pytania;

// Takes one finished page image; its pixels are drawn over by the next page once it returns.
using OdbiorStrony = std::function<void(const QImage& strona, int numer)>;

// Page images, white, at 100 pixels per inch, handed to `odbierz` one at a time as `rysuj`
// fills them, so that any number of pages needs the memory of one.
void RysujNaObrazachStron(bool pionowo, const OdbiorStrony& odbierz,
                          const std::function<void(Canvas&)>& rysuj);

// Page images of the transfer: true colour on white, 1188 × 840 pixels in landscape and
// 840 × 1188 in portrait, drawn at 100 pixels per inch, one at a time, so that a template of any
// number of pages needs the memory of one. Throws BladWzoru before the first page when any line
// of the template is wrong.
void RysujObrazyStron(const QString& wzor, const ZrodloWydruku& zrodlo,
                      const OdbiorStrony& odbierz);

// Every page image at once, for templates of a few pages.
std::vector<QImage> RysujObrazyStron(const QString& wzor, const ZrodloWydruku& zrodlo);

// The page images saved as plik1.bmp, plik2.bmp … in the data folder. A dot-matrix template is
// refused with a message and gives false; nothing is rendered then.
bool BitMapujPrzel(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& folderDanych,
                   Pytania& pytania);

// A dot-matrix template makes no picture and no document: says so and gives true.
bool OdrzucWzorIglowy(const QString& wzor, Pytania& pytania);

QString PlikObrazuStrony(const QString& folderDanych, int numer);

} // namespace kw
