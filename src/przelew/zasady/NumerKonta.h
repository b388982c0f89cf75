#pragma once

#include <QString>

namespace kw {

// The NRB check (IBAN mod 97 with the country code PL) of a text of digits of any length;
// more than 36 digits always pass. Callers pass TylkoCyfry of what the user typed; any other
// character is ignored.
bool SprawdzNumerKonta(const QString& cyfry);

// The two check digits followed by the body.
QString GenerujRachunek(const QString& cialo);

} // namespace kw
