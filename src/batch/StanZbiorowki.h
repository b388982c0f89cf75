#pragma once

#include "batch/RekordZbiorowki.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace kw {

// What the batch window shows after each change of the batch.
struct StanZbiorowki {
    bool saPrzelewy = false; // enables the eight commands that need a record
    QDate dataZbiorowki;     // the first record's date, today for an empty batch
    QStringList platnik;     // the payer panel: name lines, address, bank, account
    QString podsumowanie;    // the totals line
};

StanZbiorowki StanZRekordow(const std::vector<RekordZbiorowki>& rekordy, QDate dzis);

// The five lines of the payer panel for one record.
QStringList PanelPlatnika(const RekordZbiorowki& r);

// The question before a record is deleted ("Usuń przelew").
QString PytanieOUsuniecie(const RekordZbiorowki& r);

} // namespace kw
