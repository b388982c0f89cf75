#pragma once

#include "printing/InterpreterZestawienia.h"
#include "printing/ObrazStrony.h"

namespace kw {

// The pages of a list report as images of the transfer's page size, one at a time. Throws
// BladWzoru before the first page for a wrong line.
void RysujObrazyZestawienia(const QString& wzor, WierszeZestawienia& wiersze,
                            const ParametryZestawienia& parametry, const Ustawienia& ustawienia,
                            const OdbiorStrony& odbierz);

} // namespace kw
