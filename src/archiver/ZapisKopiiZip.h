#pragma once

#include "platform/Postep.h"

#include <QDate>
#include <QString>

namespace kw {

// "Kwitarka Dane 2026-12-13.zip": one file a day sorts by date.
QString NazwaKopiiZip(const QDate& dzien);

// Writes every file of the data folder into one zip file, under "Dane/" at its relative path.
// All or nothing: while the main program holds a table, or a file cannot be read, no archive is
// written (a restore of it would lose that table) and an existing file of that name stays as it
// was. The tables are held for the whole copy, so no table is written half-way through it.
// Stopped between two files it writes nothing either. Returns the number of files; throws
// BladKopii.
int ZapiszKopieZip(const QString& folderDanych, const QString& plikZip,
                   Postep& postep = BezPostepu());

QString KomunikatPrzerwaniaKopii(const QString& plikZip);

} // namespace kw
