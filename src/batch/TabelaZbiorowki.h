#pragma once

#include "przelew/TTransfer.h"

#include <QDate>
#include <QString>

namespace kw {

// What the main window remembers between two offers to the batch.
struct PamiecZbiorowki {
    bool monitoruj = false;
    QDate termin;
};

// Appends the transfer to zbiorowk.dbf in the data folder: "zb" with the required date when
// monitored, "ZB" with the transfer's date otherwise; names as typed, no currency.
// Throws dbf::Error.
void DopiszDoZbiorowki(const QString& folderDanych, const TTransfer& przelew,
                       const PamiecZbiorowki& pamiec);

} // namespace kw
