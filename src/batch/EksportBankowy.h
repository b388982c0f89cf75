#pragma once

#include "batch/WierszeBankowe.h"
#include "platform/Pytania.h"

#include <QString>

namespace kw {

struct WynikEksportu {
    bool zapisany = false; // false: no file was left behind
    int wyeksportowane = 0;
    int wszystkie = 0;
    bool calosc() const { return zapisany && wyeksportowane == wszystkie; }
};

// Writes the records of the batch table `tabelaZbiorowki` (zbiorowk.dbf or a saved *.zbrk), in
// physical order, as a home-banking import file: Windows-1250, CR LF after every line. Each
// record left out is reported through `pytania` and the export goes on; a table that cannot be
// read or a file that cannot be written is reported and leaves no file behind.
WynikEksportu EksportujZbiorowke(const QString& tabelaZbiorowki, FormatBankowy format,
                                 const QString& plikWyjscia, Pytania& pytania);

// "Wyeksportowano N z M przelewów".
QString OpisEksportu(const WynikEksportu& wynik);

} // namespace kw
