#pragma once

#include "history/FiltrNazw.h"
#include "przelew/TTransfer.h"
#include "przelew/Ustawienia.h"

#include <QString>
#include <functional>

class QPrinter;

namespace kw {

// What the history window takes from the main window.
struct OtoczenieHistorii {
    QString folderDanych, folderProgramu, sciezkaIni;
    Ustawienia& ustawienia;
    std::function<QPrinter&()> drukarka;
    // The transfer in the main window, and the take-over of a record into it ("Użyj ponownie").
    std::function<TTransfer()> przelew = {};
    std::function<void(const TTransfer&)> uzyjPonownie = {};
    // The batch window, which the main window keeps for the whole run.
    std::function<void()> pokazZbiorowke = {};
    // Kept for the whole run: the filter's name prefixes, and the search text the contractor
    // register shares. None: the window keeps its own while it is open.
    FiltrNazw* filtrNazw = nullptr;
    QString* szukanyTekst = nullptr;
};

} // namespace kw
