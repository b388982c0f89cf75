#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kw {

// Text files shared with other programs: Windows-1250, CR LF. Reading accepts LF alone too.
std::optional<QStringList> CzytajLinie(const QString& path);

// Writes through a temporary file renamed over the old one, so a failed write loses nothing.
bool ZapiszLinie(const QString& path, const QStringList& lines);

} // namespace kw
