#pragma once

#include "printing/dialog/KontekstDrukowania.h"
#include "przelew/Ustawienia.h"

#include <QString>

namespace kw {

// The choices a series of prints keeps for one kind of transfer: the template with its form
// code and history flag from the print dialog, and the print settings in force when it closed.
struct TParametryDruku {
    QString RKodDokumentu;
    QString RWzor;
    bool RCzyWpisacDoHistorii = false;
    bool RDodawajDoZbiorowki = false;
    bool RDrukujKolor = false;
    bool RDrukujJednaStrona = false;
    bool RDrukujTylkoDwie = false;
    bool RCzyGwiazdki = false;
    bool RCzyDrukNIP = false;
};

// The template just chosen with the dialog's options and the settings beside them.
TParametryDruku ZapamietajParametry(const QString& wzor, const OpcjeWydruku& opcje,
                                    const Ustawienia& ustawienia);

// Makes the kept choices current again: the template, the six settings and the options the
// print sequence hands on.
void PrzywrocParametry(const TParametryDruku& parametry, Ustawienia& ustawienia,
                       OpcjeWydruku& opcje);

// Remembered templates that name a missing file are forgotten.
void ZapomnijBrakujaceWzory(Ustawienia& ustawienia);

} // namespace kw
