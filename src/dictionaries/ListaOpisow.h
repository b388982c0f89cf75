#pragma once

#include <QDate>
#include <QStringList>

namespace kw {

// The lines of a pick-list file of the program folder; a missing file gives an empty list.
// The tax periods follow `dzis` (OkresyPodatkowe.h).
QStringList LinieListyOpisow(const QString& folderProgramu, const QString& plik,
                             QDate dzis = QDate::currentDate());

// The code at the start of a chosen line: its first `dlugosc` characters, trimmed.
QString KodZOpisu(const QString& linia, int dlugosc);

} // namespace kw
