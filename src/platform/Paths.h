#pragma once

#include <QString>

namespace kw {

// File names in the program's data are case-blind ("HistOper.dbf", "dane"): every lookup
// goes through here. Returns the existing path whose components match `name` below `folder`
// ignoring case, or folder + "/" + name when nothing matches (the path to create).
QString ZnajdzPlik(const QString& folder, const QString& name);

// Joins a folder and a name written with either separator.
QString Polacz(const QString& folder, const QString& name);

bool PlikIstnieje(const QString& folder, const QString& name);

} // namespace kw
