#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kw {

// A printed title goes first into its list unless the list already holds it (exact,
// case-sensitive); the list keeps at most `najwiecej` lines.
QStringList DodajTytulDoListy(QStringList lista, const QString& tytul, int najwiecej);

// Reads the list file (if any), adds the title and writes the file back in every case.
bool ZapamietajTytulWPliku(const QString& sciezka, const QString& tytul, int najwiecej);

// The month before the date's month as "MMRRRR": the ZUS declaration month.
QString PoprzedniMiesiac(const QDate& data);

} // namespace kw
