/*
 * Runs the entry check on the settings in memory and writes the password keys to the INI file. A
 * clear-text password that matched is replaced by its hash only in memory, so the caller must call
 * ZapiszHaslo to store it.
 */
#include "settings/PrzyjecieHasla.h"

#include "platform/IniFile.h"
#include "settings/HasloWejscia.h"

namespace kw {

bool PrzyjmijHaslo(Ustawienia& ustawienia, const QString& wpisane) {
    if (!HasloPasuje(wpisane, ustawienia.Haslo))
        return false;
    // An empty password is no secret to hide.
    if (HasloJawne(ustawienia.Haslo) && !wpisane.isEmpty())
        ustawienia.Haslo = SkrotHasla(wpisane);
    return true;
}

bool ZapiszHaslo(const QString& sciezkaIni, const Ustawienia& ustawienia) {
    // UstawHaslo is written as "1" or "0" in section Parametry, beside the stored password form.
    return ZapiszKlucze(sciezkaIni, QStringLiteral("Parametry"),
                        {{QStringLiteral("UstawHaslo"),
                          ustawienia.UstawHaslo ? QStringLiteral("1") : QStringLiteral("0")},
                         {QStringLiteral("Haslo"), ustawienia.Haslo}});
}

} // namespace kw
