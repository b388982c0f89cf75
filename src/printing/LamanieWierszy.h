#pragma once

#include <QString>
#include <QStringList>

namespace kw {

struct Lamanie {
    QStringList wiersze;
    bool calosc = true; // false when some text was left out
};

// Rows of a character grid filled one character per cell, row after row.
Lamanie PodzielNaZnaki(const QString& tekst, int kolumny, int wiersze);

// Rows of a character grid broken at word boundaries: at a space, which is dropped, or after a
// hyphen. A word longer than a row is split.
Lamanie PodzielNaWyrazy(const QString& tekst, int kolumny, int wiersze);

} // namespace kw
