#pragma once

#include "printing/tekst/WierszWydruku.h"
#include "przelew/Ustawienia.h"

#include <QByteArray>
#include <QString>

namespace kw {

// The bytes a dot-matrix printer gets for a template (the file's bytes): the initialisation,
// then every line that is not a comment (";" first) with the left margin in spaces and CR LF,
// then the final paper feed; `zglos` hears of every value a printed line cuts. Throws BladWzoru
// naming the line when a placeholder's width is not a number.
QByteArray StrumienWydruku(const QByteArray& wzor, const QString& nazwaWzoru,
                           const WartoscKodu& wartosc, const Ustawienia& ustawienia,
                           const ZglaszanieObciec& zglos = {});

} // namespace kw
