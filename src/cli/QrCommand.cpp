// kwitarka-cli qr: the text of the transfer's payment code, as the banks' apps read it.
#include "cli/Command.h"
#include "printing/PrzelewZArgumentow.h"
#include "przelew/zasady/KodQR.h"

namespace kw::cli {
namespace {

int qr(const QStringList& argumenty) {
    const PrzelewZArgumentow p = CzytajArgumentyPrzelewu(argumenty);
    if (!p.blad.isEmpty() || !p.pozostale.isEmpty()) {
        err((p.blad.isEmpty() ? QStringLiteral("Nieznany argument: %1").arg(p.pozostale.first())
                              : p.blad) +
            QLatin1Char('\n'));
        return 2;
    }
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
