#pragma once

#include "platform/IniFile.h"
#include "przelew/Ustawienia.h"

namespace kw {

// Sections "Parametry" and "Koperta"; a missing or unreadable key keeps the value in memory.
void CzytajUstawienia(const IniFile& ini, const QString& folderProgramu, Ustawienia& ustawienia);
void ZapiszUstawienia(IniFile& ini, const QString& folderProgramu, const Ustawienia& ustawienia);

} // namespace kw
