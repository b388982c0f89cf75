#pragma once

#include "printing/Canvas.h"

#include <QPageLayout>
#include <functional>

namespace kw {

class Drukarka;

// One print job titled "KWITARKA": `rysuj` draws its pages on a canvas over the printer, in the
// printer's own resolution. Throws BladWzoru when the printer refuses to begin.
void RysujNaDrukarce(Drukarka& drukarka, QPageLayout::Orientation orientacja,
                     const std::function<void(Canvas&)>& rysuj);

} // namespace kw
