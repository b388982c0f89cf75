#pragma once

#include "przelew/Ustawienia.h"

#include <QStringList>

namespace kw {

// The lines of a template file (Windows-1250). Throws BladWzoru when it cannot be read.
QStringList CzytajWzor(const QString& sciezka);

// Dot-matrix templates are told by their file name; the test is case-sensitive.
bool CzyWzorIglowy(const QString& sciezka);

// Landscape unless a line consisting of PRT or OKO alone says otherwise; the last one wins.
bool CzyWzorPionowy(const QStringList& linie, const Ustawienia& ustawienia);

// The margins remembered for this template in CONFIG.INI become the print margins, and stay.
void ZastosujMarginesyWzoru(const QString& plikKonfiguracji, const QString& sciezkaWzoru,
                            Ustawienia& ustawienia);

} // namespace kw
