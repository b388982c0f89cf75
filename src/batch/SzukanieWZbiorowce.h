#pragma once

#include <QStringList>
#include <optional>
#include <vector>

namespace kw {

// The search panel of the batch grid: the first row from `od` on whose shown texts hold
// `szukany`, letter case aside, going round past the last row to the first; with `caleSlowa`
// only where it stands as a whole word. Nothing when no row holds it.
std::optional<int> ZnajdzWiersz(const std::vector<QStringList>& wiersze, int od,
                                const QString& szukany, bool caleSlowa);

} // namespace kw
