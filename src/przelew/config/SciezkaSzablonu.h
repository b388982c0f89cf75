#pragma once

#include <QString>
#include <optional>

namespace kw {

// A template inside the program folder is stored as "\" + its path below the folder, which is
// also what the Windows program writes (the full path without its drive); a template elsewhere
// is stored as it is. Against the value stored so far: kept as it is while it still reads as
// `sciezka`; when it named the Windows program's own folder ("\Kwitarka\X.wzo"), the new path
// keeps that folder in front, so both programs find the file.
QString SciezkaSzablonuDoZapisu(const QString& sciezka, const QString& folderProgramu,
                                const std::optional<QString>& zapisana = std::nullopt);

// The stored value back to a full path: "\Formularze\X.wzo", "C:\Formularze\X.wzo" and relative
// values are found below the program folder whatever the case of their names; when no such file
// exists there, the leading folders (the Windows program's own folder) are dropped one by one
// until one is found ("\Kwitarka\X.wzo" is the program folder's X.wzo).
QString SciezkaSzablonuZOdczytu(const QString& wartosc, const QString& folderProgramu);

} // namespace kw
