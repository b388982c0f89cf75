// kwitarka-cli fields: every field code a template can print, with its value.
#include "cli/ArgumentyPrzelewu.h"
#include "cli/Command.h"
#include "printing/PrzelewZArgumentow.h"
#include "printing/WartoscPola.h"

namespace kw::cli {
namespace {

int pola(const QStringList& argumenty) {
    const PrzelewZArgumentow p = CzytajArgumentyPrzelewu(argumenty);
    if (!argumentyPoprawne(p))
        return 2;
    for (const QString& kod : KodyPol()) {
        out(kod + QStringLiteral("=[") +
            WartoscPola(kod, p.konfiguracja.przelew, p.konfiguracja.ustawienia) +
            QStringLiteral("]\n"));
    }
    return 0;
}

const Registration rejestracja("fields", "[--config CONFIG.INI] [--set POLE=WARTOŚĆ]...", pola);

} // namespace
} // namespace kw::cli
