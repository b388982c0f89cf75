#pragma once

#include "przelew/Ustawienia.h"

#include <QString>

namespace kw {

// The entry check: true when the typed password is the stored one. A password stored as typed
// by the Windows program is replaced in memory by its hash once it has let the user in.
bool PrzyjmijHaslo(Ustawienia& ustawienia, const QString& wpisane);

// Writes only the password keys, so a converted password leaves the clear text at once and not
// at the end of the run. False when the file could not be written.
bool ZapiszHaslo(const QString& sciezkaIni, const Ustawienia& ustawienia);

} // namespace kw
