#pragma once

#include "dbf/Table.h"
#include "history/StanHistorii.h"
#include "history/okna/OtoczenieHistorii.h"

class QWidget;

namespace kw {

// The choices of the history's delete and export dialogs, kept for the whole run of the
// program: single record or range for each, the export target and the last export file.
struct PamiecPolecenHistorii {
    bool usunPojedynczy = true;
    bool eksportPojedynczy = false;
    bool doArkusza = false;
    QString plikEksportu;
};
PamiecPolecenHistorii& PamiecHistorii();

// The commands of the history window over its open table, in its current order and filter;
// each ends with the window's own filter and order in force again.

// "Usuń": the dialog, the question, the deletion and its count. True when rows were deleted.
bool UsunZapisyHistorii(QWidget* rodzic, const OtoczenieHistorii& otoczenie, dbf::Table& historia,
                        StanHistorii& stan);
// "Eksportuj": the dialog, then a text file or a spreadsheet file.
void EksportujZapisyHistorii(QWidget* rodzic, const OtoczenieHistorii& otoczenie,
                             dbf::Table& historia, StanHistorii& stan);
// "Drukuj": the statement's dialog, then "Historia.zsh" on the program's printer with the
// lists' margins, leaving the transfer margins as they are.
void DrukujZestawienieHistorii(QWidget* rodzic, const OtoczenieHistorii& otoczenie,
                               dbf::Table& historia, StanHistorii& stan);

} // namespace kw
