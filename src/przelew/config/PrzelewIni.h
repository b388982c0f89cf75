#pragma once

#include "platform/IniFile.h"
#include "przelew/config/Konfiguracja.h"

namespace kw {

// Sections "Wierzyciel", "Dluznik", "ZUS" and "Podatek": the transfer on screen at exit, the
// bank lists of both sides and the contractor codes last chosen.
void CzytajPrzelew(const IniFile& ini, Konfiguracja& konfiguracja);
void ZapiszPrzelew(IniFile& ini, const Konfiguracja& konfiguracja);

} // namespace kw
