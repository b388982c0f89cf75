#pragma once

#include "przelew/Kontrahent.h"

#include <QString>

namespace kw {

// What the register keeps for the whole run of the program, beyond one opening of its window.
struct PamiecKontrahentow {
    QString kodGrupy;     // the group filter in force; empty for none
    QString szukanyTekst; // the last text of the full-text search
    Kontrahent schowek;   // the program's own contractor clipboard
    QString plikEksportu; // the last export file; empty until the first export
};

} // namespace kw
