#pragma once

#include "dictionaries/RodzajSlownika.h"

namespace kw {

// The title lines a chosen payment-title entry gives the transfer: the first line without its
// leading spaces, the second as it stands. The lines travel apart, so a "#" inside either
// stays where it is.
WpisSlownika LinieTytulu(const WpisSlownika& wpis);

// The second title line with a budget classification code appended after three spaces.
QString DopiszKlasyfikacje(const QString& tytulem2, const QString& kod);

} // namespace kw
