#pragma once

#include "przelew/TTransfer.h"

namespace kw {
class Pytania;
}

namespace kw {

// The warnings before a transfer is printed or saved: wrong accounts, a zero amount (asked
// with `pytanie` under "Wartość przelewu <= 0,00 zł."), the old ZUS accounts. False when the
// user does not want a zero transfer.
bool SprawdzPrzedWydrukiem(const TTransfer& przelew, const QString& pytanie, Pytania& pytania);

inline const QString PytanieWydruku = QStringLiteral("Czy mimo to drukować przelew ?");

} // namespace kw
