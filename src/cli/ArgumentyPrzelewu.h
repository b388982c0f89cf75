#pragma once

#include "printing/PrzelewZArgumentow.h"

namespace kw::cli {

// Tells a wrong or unknown argument of a transfer command on standard error; false then.
bool argumentyPoprawne(const PrzelewZArgumentow& p);

} // namespace kw::cli
