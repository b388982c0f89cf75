#pragma once

#include <QString>

namespace kw {

// Trimming of printed texts: spaces and control characters, as the forms have always had it.
QString Przytnij(const QString& s);
QString PrzytnijLewo(const QString& s);
QString PrzytnijPrawo(const QString& s);

// Copy(s, p, n) of the field rules: positions from 1, empty past the end.
QString Wytnij(const QString& s, qsizetype pozycja, qsizetype ile = -1);

} // namespace kw
