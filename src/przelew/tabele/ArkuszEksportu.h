#pragma once

#include <QString>
#include <functional>

namespace kw {

class Pytania;

// One export meant for a spreadsheet program.
struct ArkuszEksportu {
    QString nazwaPliku;    // how the question names the data: "Kontrahentów", "Historii"
    QString domyslnaNazwa; // the file the save dialog proposes
    std::function<void(const QString& plik)> zapisz; // throws BladEksportu
};

// A save dialog starting in the folder of `ostatniPlik`, else in the user's documents, and
// proposing `domyslnaNazwa`; a name typed without an extension gets the proposal's. Empty when
// the user cancelled.
QString WybierzPlikZapisu(const QString& tytul, const QString& filtr, const QString& domyslnaNazwa,
                          const QString& ostatniPlik, Pytania& pytania);

// Asks, lets the user pick the file, writes it and opens it in the desktop's spreadsheet.
// `ostatniPlik` is the export path remembered for the run (empty at start); the dialog starts in
// its folder, else in the user's documents. A failed export is reported and opens nothing.
// True when written.
bool EksportujDoArkusza(const ArkuszEksportu& eksport, QString& ostatniPlik, Pytania& pytania);

} // namespace kw
