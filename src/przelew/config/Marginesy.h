#pragma once

#include <QString>

namespace kw {

// Per-template margins in millimetres, sections "Margines Lewy" and "Margines Gorny", keyed by
// the template's file name without its folder.
int CzytajMargines(const QString& sciezkaIni, bool lewy, const QString& plikSzablonu, int domyslny);
bool ZapiszMargines(const QString& sciezkaIni, bool lewy, const QString& plikSzablonu,
                    int milimetry);

} // namespace kw
