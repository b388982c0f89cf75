/*
 * Copies the stored settings into the window's choice, decides which colour ticks are offered, and
 * writes a confirmed choice back. The window uses the availability rules to grey boxes out, and
 * ZastosujWybor uses the same rules to drop ticks that are not offered, so a disabled box never
 * stores a stale tick.
 */
#include "settings/UstawieniaProgramu.h"

#include <algorithm>

namespace kw {

WyborUstawien WyborZUstawien(const Ustawienia& u) {
    // The brace order follows the field order of WyborUstawien, not the names; reordering either
    // one silently swaps values.
    return {u.MniejszyOdstepBR,
            u.DrukujKolor,
            u.TylkoCzerwony,
            u.Cieniowanie,
            u.CzyDrukowacGwiadki,
            u.CzyDrukujNIP,
            u.PrzelewyZbiorowAutoDoHistorii,
            u.SplitPayment,
            u.RePrintInHistory,
            u.Przypominaj,
            u.DrukujKodQR,
            u.ZnakiIgnorowane,
            u.TytulOgolnyLeft};
}

bool CzerwoneDostepne(const WyborUstawien& w) {
    return w.DrukujKolor;
}

bool CienieDostepne(const WyborUstawien& w) {
    return w.DrukujKolor && w.TylkoCzerwony;
}

void ZastosujWybor(Ustawienia& u, const WyborUstawien& w) {
    u.MniejszyOdstepBR = w.MniejszyOdstepBR;
    u.DrukujKolor = w.DrukujKolor;
    u.TylkoCzerwony = w.TylkoCzerwony && CzerwoneDostepne(w);
    // With colour on but red off, a ticked shadow box is stored as false, because CienieDostepne
    // needs both ticks.
    u.Cieniowanie = w.Cieniowanie && CienieDostepne(w);
    u.CzyDrukowacGwiadki = w.CzyDrukowacGwiadki;
    u.CzyDrukujNIP = w.CzyDrukujNIP;
    u.PrzelewyZbiorowAutoDoHistorii = w.PrzelewyZbiorowAutoDoHistorii;
    u.SplitPayment = w.SplitPayment;
    u.RePrintInHistory = w.RePrintInHistory;
    u.Przypominaj = w.Przypominaj;
    u.DrukujKodQR = w.DrukujKodQR;
    // For example, 45 becomes 30 and -3 becomes 0.
    u.ZnakiIgnorowane = std::clamp(w.ZnakiIgnorowane, 0, MaksZnakowIgnorowanych);
    u.TytulOgolnyLeft = std::clamp(w.TytulOgolnyLeft, 0, MaksPrzesunieciaTytulu);
}

} // namespace kw
