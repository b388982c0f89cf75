#pragma once

#include "printing/ObcietePole.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace kw {

using WartoscKodu = std::function<QString(const QString& kod)>;

// The printed text of one line of a dot-matrix template. Literal bytes stay as they are in the
// file; a placeholder "<CCC?NN>" becomes the value of field CCC cut to NN characters, then coded
// by `polskieZnaki`; `zglos` hears of every value cut. Empty when a placeholder's width is not a
// number.
std::optional<QByteArray> TekstWiersza(const QByteArray& wiersz, const WartoscKodu& wartosc,
                                       const QString& polskieZnaki,
                                       const ZglaszanieObciec& zglos = {});

} // namespace kw
