#pragma once

#include <QByteArray>
#include <QString>

namespace kw {

// A field value in the dot-matrix printer's own coding of Polish letters. Every other character
// keeps its Windows-1250 byte, except the no-break space of amounts, which becomes a space.
QByteArray NaMazowie(const QString& tekst);
QByteArray NaLatin2(const QString& tekst);
// For printers without Polish letters: base letter, backspace and an accent printed over it.
QByteArray ZnakiGenerowane(const QString& tekst);

// By the PolskieZnaki setting: "M" Mazowia, "L" Latin II, "G" generated; any other value prints
// nothing.
QByteArray KodujDlaDrukarki(const QString& tekst, const QString& polskieZnaki);

} // namespace kw
