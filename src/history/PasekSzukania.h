#pragma once

#include <QString>
#include <QStringList>

namespace kw {

// The search bar of the history's grid: whether one of a row's shown texts holds the text, in
// any letter case, or, with whole words, holds it between non-word characters.
bool WierszPasuje(const QStringList& teksty, const QString& szukany, bool caleSlowa);

} // namespace kw
