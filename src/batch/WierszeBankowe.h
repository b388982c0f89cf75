#pragma once

#include "batch/RekordZbiorowki.h"

#include <QString>
#include <optional>

namespace kw {

// The two import formats of home-banking programs; the numbers are the save dialog's filters.
enum class FormatBankowy { VideoTel = 1, Elixir0 = 2 };

// The text of one line, without its CR LF. VideoTEL carries every kind; Elixir-0 only general
// and ZUS transfers ("WZO", "WZZ", compared exactly) and gives nothing for the others.
QString WierszVideoTel(const RekordZbiorowki& r);
std::optional<QString> WierszElixir(const RekordZbiorowki& r);

// Whether the record holds what a bank needs: the payee, both accounts, a positive amount and,
// for VideoTEL, a title.
bool RekordKompletny(const RekordZbiorowki& r, FormatBankowy format);

} // namespace kw
