#pragma once

#include "batch/TabelaZbiorowki.h"

#include <functional>

namespace kw {

// The batch query about one transfer: the mode ("D" adds), the payee's name, and the monitoring
// flag and the date, which the user may change. False when the user cancelled.
using ZapytanieDoZbiorowki = std::function<bool(
    const QString& tryb, const QString& nazwaWierzyciela, bool& monitoruj, QDate& termin)>;

// Offers the transfer to the batch after printing: PLN only, asked in the batch query (mode
// "D") with the remembered monitoring choice and the transfer's date. True when a row was
// added. Throws dbf::Error when the batch table cannot be written.
bool DodajDoZbiorowki(const TTransfer& przelew, PamiecZbiorowki& pamiec,
                      const QString& folderDanych, const ZapytanieDoZbiorowki& zapytaj);

// The same step without the question: the remembered monitoring choice with the transfer's
// date. PLN only; true when a row was added. Throws dbf::Error.
bool DodajDoZbiorowkiBezPytania(const TTransfer& przelew, PamiecZbiorowki& pamiec,
                                const QString& folderDanych);

} // namespace kw
