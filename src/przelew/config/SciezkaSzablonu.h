#pragma once

#include <QString>
#include <optional>

namespace kw {

// A template inside the program folder is stored as "\" + its path below the folder, which is
// also what the Windows program writes (the full path without its drive); a template elsewhere
// is stored as it is. A value already stored that still reads as `sciezka` is kept as it is.
QString SciezkaSzablonuDoZapisu(const QString& sciezka, const QString& folderProgramu,
                                const std::optional<QString>& zapisana = std::nullopt);

// The stored value back to a full path: "\Formularze\X.wzo", "C:\Formularze\X.wzo" and relative
// values are found below the program folder whatever the case of their names; when no such file
// exists there, the file of the same name in the program folder itself.
QString SciezkaSzablonuZOdczytu(const QString& wartosc, const QString& folderProgramu);

} // namespace kw
