#pragma once

#include "przelew/TTransfer.h"

#include <QString>

namespace kw {

// The text of the payment code that Polish banking apps read (the 2013 two-dimensional code of
// the Polish Bank Association): payee NIP (empty, the transfer does not hold it), country "PL",
// the payee's 26-digit account, the amount in grosze as six digits, the payee name (20
// characters), the title (32 characters) and three empty reserved fields, joined by "|".
// Empty when the transfer cannot be carried by the code (PowodBrakuKoduQR says why).
QString TrescKoduQR(const TTransfer& przelew);

// Why the transfer has no code, in Polish; empty when it has one.
QString PowodBrakuKoduQR(const TTransfer& przelew);

} // namespace kw
