#include "cli/ArgumentyPrzelewu.h"

#include "cli/Command.h"

namespace kw::cli {

// Tells a wrong or unknown argument on standard error; false then.
bool argumentyPoprawne(const PrzelewZArgumentow& p) {
    if (p.blad.isEmpty() && p.pozostale.isEmpty())
        return true;
    err((p.blad.isEmpty() ? QStringLiteral("Nieznany argument: %1").arg(p.pozostale.first())
                          : p.blad) +
        QLatin1Char('\n'));
    return false;
}

} // namespace kw::cli
