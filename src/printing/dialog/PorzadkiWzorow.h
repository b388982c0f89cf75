#pragma once

#include <QDate>
#include <QString>

namespace kw {

// "Przelew nowy.wzo" of older versions is removed from the program folder at every start.
void UsunPrzestarzalyWzor(const QString& folderProgramu);

// The tax forms of 2004 are removed once their time is over: in a year after 2004, from
// March on.
void UsunWzory2004(const QString& folderProgramu, const QDate& dzis);

} // namespace kw
