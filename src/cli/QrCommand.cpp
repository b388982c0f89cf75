// kwitarka-cli qr: the text of the transfer's payment code, as the banks' apps read it.
#include "cli/ArgumentyPrzelewu.h"
#include "cli/Command.h"
#include "printing/PrzelewZArgumentow.h"
#include "przelew/zasady/KodQR.h"

namespace kw::cli {
namespace {

int qr(const QStringList& argumenty) {
    const PrzelewZArgumentow p = CzytajArgumentyPrzelewu(argumenty);
    if (!argumentyPoprawne(p))
        return 2;
    const TTransfer& przelew = p.konfiguracja.przelew;
    if (const QString powod = PowodBrakuKoduQR(przelew); !powod.isEmpty()) {
        err(powod + QLatin1Char('\n'));
        return 1;
    }
    out(TrescKoduQR(przelew) + QLatin1Char('\n'));
    return 0;
}

const Registration rejestracja("qr", "--config CONFIG.INI [--set POLE=WARTOŚĆ]...", qr);

} // namespace
} // namespace kw::cli
