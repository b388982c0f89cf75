#pragma once

#include "batch/RekordZbiorowki.h"

#include <QString>

namespace kw {

// A stored "yyyymmdd" in the program's short date format; blank stays blank.
QString DataKrotka(const QString& dtos);

// The title a history row gives by its kind: "WZO" both title lines, "WZZ" the payment type's
// letter with the declaration number and month, "WZP" the period and the form symbol; any
// other kind none. The caller decides whether the kind is compared as stored or upper-cased.
QString TytulWgRodzaju(const RekordZbiorowki& zapis, const QString& rodzaj);

} // namespace kw
