#pragma once

#include <QString>

namespace kw {

// A template inside the program folder is stored as "\" + its path below the folder, which is
// also what the Windows program writes (the full path without its drive); a template elsewhere
// is stored as it is.
QString SciezkaSzablonuDoZapisu(const QString& sciezka, const QString& folderProgramu);

// The stored value back to a full path: "\Formularze\X.wzo", "C:\Formularze\X.wzo" and relative
// values are found below the program folder whatever the case of their names.
QString SciezkaSzablonuZOdczytu(const QString& wartosc, const QString& folderProgramu);

} // namespace kw
