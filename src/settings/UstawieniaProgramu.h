#pragma once

#include "przelew/Ustawienia.h"

namespace kw {

// The ticks and values of the settings window, as the user left them.
struct WyborUstawien {
    bool MniejszyOdstepBR = false, DrukujKolor = false, TylkoCzerwony = false, Cieniowanie = false;
    bool CzyDrukowacGwiadki = false, CzyDrukujNIP = false, PrzelewyZbiorowAutoDoHistorii = false;
    bool SplitPayment = false, RePrintInHistory = false, Przypominaj = false;
    bool DrukujKodQR = true;
    int ZnakiIgnorowane = 0, TytulOgolnyLeft = 0;
};

constexpr int MaksZnakowIgnorowanych = 30;
constexpr int MaksPrzesunieciaTytulu = 800;

WyborUstawien WyborZUstawien(const Ustawienia& ustawienia);

// Red forms are a kind of colour print, shadows a kind of red form: each is offered only under
// the one before, and a tick left on a box that is not offered counts as off.
bool CzerwoneDostepne(const WyborUstawien& wybor);
bool CienieDostepne(const WyborUstawien& wybor);

// OK of the settings window; the numbers are kept within the ranges the window offers.
void ZastosujWybor(Ustawienia& ustawienia, const WyborUstawien& wybor);

} // namespace kw
