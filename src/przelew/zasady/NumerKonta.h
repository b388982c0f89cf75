#pragma once

#include <QString>

namespace kw {

// The NRB check (IBAN mod 97 with the country code PL) of a text of 1 to 36 digits; more
// digits fail. Callers pass TylkoCyfry of what the user typed; any other character is ignored.
bool SprawdzNumerKonta(const QString& cyfry);

// The two check digits followed by the body; empty when the body has more than 34 digits.
QString GenerujRachunek(const QString& cialo);

} // namespace kw
