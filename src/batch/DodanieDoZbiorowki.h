#pragma once

#include "batch/TabelaZbiorowki.h"

class QWidget;

namespace kw {

// Offers the transfer to the batch after printing: PLN only, asked in the batch query (mode
// "D") with the remembered monitoring choice and the transfer's date. True when a row was
// added. Throws dbf::Error when the batch table cannot be written.
bool DodajDoZbiorowki(const TTransfer& przelew, PamiecZbiorowki& pamiec,
                      const QString& folderDanych, QWidget* rodzic = nullptr);

} // namespace kw
