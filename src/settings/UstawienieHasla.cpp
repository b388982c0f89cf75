/*
 * Turns the password window's result into settings, checking in this order: protection off, a
 * mismatched repetition, a new password, and then whether a stored password exists to keep.
 */
#include "settings/UstawienieHasla.h"

#include "settings/HasloWejscia.h"

namespace kw {

void ZastosujWpisHasla(Ustawienia& ustawienia, const WpisHasla& wpis, Pytania& pytania) {
    if (!wpis.chronione) {
        // Returns before the boxes are compared, so a mismatch typed with protection off is
        // ignored.
        ustawienia.UstawHaslo = false;
        return;
    }
    if (wpis.haslo != wpis.powtorzone) {
        pytania.Blad(QStringLiteral("Błędnie powtórzone hasło."));
        return;
    }
    if (!wpis.haslo.isEmpty()) {
        ustawienia.Haslo = SkrotHasla(wpis.haslo);
        ustawienia.UstawHaslo = true;
        return;
    }
    if (ustawienia.Haslo.isEmpty()) {
        pytania.Blad(QStringLiteral("Wpisz hasło – puste hasło nie chroni programu."));
        return;
    }
    ustawienia.UstawHaslo = true;
}

} // namespace kw
