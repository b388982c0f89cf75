#pragma once

#include "printing/InterpreterZestawienia.h"

namespace kw {

class Drukarka;

// Prints a list report as one job titled "Kwitarka"; under ForceNewPage each page of a printer
// is a job of its own, while a file keeps every page in one document. The whole template is
// tried first, so a wrong line throws BladWzoru before anything is sent.
void DrukujZestawienie(const QString& wzor, WierszeZestawienia& wiersze,
                       const ParametryZestawienia& parametry, const Ustawienia& ustawienia,
                       Drukarka& drukarka);

// The dry run alone: throws BladWzoru for the first wrong line.
void SprobujZestawienie(const QStringList& linie, const QString& wzor,
                        const ParametryZestawienia& parametry, const Ustawienia& ustawienia);

} // namespace kw
