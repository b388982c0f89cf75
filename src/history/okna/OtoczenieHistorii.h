#pragma once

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
};

} // namespace kw
