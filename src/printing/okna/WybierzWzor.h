#pragma once

#include "printing/dialog/KontekstDrukowania.h"

class QWidget;

namespace kw {

// The print dialog for one choice of template. True when the user accepted: then
// `ustawienia.WzorWydruku` names the chosen file (empty when none was selected), the options
// hold the dialog's choices and the print settings it shows are stored. Cancel changes
// nothing but what opening and the preview already set.
// `trybZbiorowki` shows only the margins (the batch statement), and accepting takes only them:
// the templates and options nobody saw stay as they were. `bezZbiorowki` disables the box that
// adds the transfer to the batch.
bool WybierzWzor(KontekstDrukowania& kontekst, OpcjeWydruku& opcje, bool trybZbiorowki,
                 bool bezZbiorowki, QWidget* rodzic = nullptr);

// The print dialog for a transfer, with the print presets of the settings ("DodawajDoZbiorowki",
// "DrukujJednaStrona", "DrukujTylkoDwie", "DrukujTylkoJeden"), which take the choices back on
// acceptance.
bool WybierzWzorWydruku(KontekstDrukowania& kontekst, OpcjeWydruku& opcje, bool bezZbiorowki,
                        QWidget* rodzic = nullptr);

} // namespace kw
