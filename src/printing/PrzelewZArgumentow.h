#pragma once

#include "przelew/config/Konfiguracja.h"

#include <QStringList>
#include <optional>

namespace kw {

// Sets one field of the transfer by its history column name (KWOTA=1234.56, DATAP=2026-12-12,
// TYP_WYDRUK=WZP …). The identifier columns follow the transfer's kind, as stored. Returns an
// error text, empty on success.
QString UstawPolePrzelewu(TTransfer& przelew, const QString& kolumna, const QString& wartosc);

// The transfer and settings a command line names: "--config CONFIG.INI" and any number of
// "--set KOLUMNA=WARTOŚĆ". Other arguments are left in `pozostale`.
struct PrzelewZArgumentow {
    Konfiguracja konfiguracja;
    QString plikKonfiguracji;
    QStringList pozostale;
    QString blad;
};
PrzelewZArgumentow CzytajArgumentyPrzelewu(const QStringList& argumenty);

} // namespace kw
