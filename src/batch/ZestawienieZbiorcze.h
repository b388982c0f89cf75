#pragma once

#include "batch/RekordZbiorowki.h"
#include "printing/Canvas.h"

#include <QDate>
#include <QString>
#include <vector>

namespace kw {

// What the batch window shows when the statement is printed.
struct NaglowekZestawienia {
    QDate data;
    // The payer panel: two name lines, the address, the bank and the account.
    QString nazwa1, nazwa2, adres, bank, konto;
    QString podsumowanie; // the totals line
    bool nazwyWierzycieli = false;
    int marginesGorny = 0, marginesLewy = 0; // millimetres
};

// "Zbiorcze zestawienie przelewów": two identical copies side by side on every page, each with
// the header, one row per record and, after the last record, the closing line, the totals line
// and the place for the stamp and signatures.
void RysujZestawienie(Canvas& canvas, const NaglowekZestawienia& naglowek,
                      const std::vector<RekordZbiorowki>& rekordy);

// Whether every record is paid from the same account (spaces and hyphens aside).
bool JedenRachunekDluznika(const std::vector<RekordZbiorowki>& rekordy);

} // namespace kw
