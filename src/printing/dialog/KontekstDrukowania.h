#pragma once

#include "przelew/Ustawienia.h"

#include <QString>
#include <functional>

class QPrinter;

namespace kw {

// What the print dialog takes from its caller besides the options: the settings it reads and
// changes, the folders, the kind of transfer and the program's current printer.
struct KontekstDrukowania {
    Ustawienia& ustawienia;
    QString folderProgramu;
    QString plikKonfiguracji;
    QString rodzaj;            // "WZO", "WZZ", "WZP" or empty; "@" in front asks for GIF mode
    bool uzyjPonownie = false; // the transfer was taken over from the history, unedited
    QPrinter* drukarka = nullptr;
    std::function<void()> podglad; // shows `WzorWydruku` in the preview window
};

// The options the dialog hands back; the four flags in the middle come in as presets.
struct OpcjeWydruku {
    QString kodFormularza;
    bool doHistorii = false;
    bool dodawajDoZbiorowki = false;
    bool jednaStrona = false;
    bool tylkoDwie = false;
    bool tylkoJeden = false;
};

} // namespace kw
