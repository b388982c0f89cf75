#pragma once

#include <QString>

namespace kw {

// The page images plik1.bmp and plik2.bmp of the data folder converted to `plikGif` and its
// "_2" sibling, each image deleted once converted. Returns how many pages were converted.
int KonwertujStronyDoGif(const QString& folderDanych, const QString& plikGif);

// "X.gif" → "X_2.gif": "_2" goes before the extension of the file name.
QString NazwaDrugiejStrony(const QString& plikGif);

} // namespace kw
