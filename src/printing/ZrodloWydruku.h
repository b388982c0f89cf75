#pragma once

#include "printing/Canvas.h"
#include "printing/ObcietePole.h"
#include "printing/PolitykaWzoru.h"
#include "przelew/TTransfer.h"
#include "przelew/Ustawienia.h"

#include <QStringList>

namespace kw {

// What every renderer takes from the main window: the transfer, the settings (the print margins
// change with the template printed) and CONFIG.INI for the per-template margins.
struct ZrodloWydruku {
    const TTransfer& przelew;
    Ustawienia& ustawienia;
    QString plikKonfiguracji;
};

// Interprets the template's lines for the transfer on the canvas.
void RysujPrzelew(Canvas& canvas, const QStringList& linie, const QString& wzor,
                  const ZrodloWydruku& zrodlo, PolitykaWzoru polityka, ZglaszanieObciec zglos = {});

} // namespace kw
