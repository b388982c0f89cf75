#pragma once

#include <QDate>
#include <QStringList>

namespace kw {

// The tax periods of today's year and the year before as pick-list lines
// ("26M12   - grudzień 2026"): the current month first, then each year from the whole year
// down to its months, so the list never goes out of date.
QStringList OkresyPodatkowe(QDate dzis);

// What the period list offers: today's periods, then the lines of Okres.txt that are not
// among them, in the file's order (lines a user added, other period kinds).
QStringList ListaOkresow(const QStringList& linieZPliku, QDate dzis);

inline const QString PlikOkresow = QStringLiteral("Okres.txt");

} // namespace kw
