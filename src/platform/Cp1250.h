#pragma once

#include <QByteArray>
#include <QString>

namespace kw {

// Windows-1250 is the code page of every file the program shares with other programs.
// Characters outside it are written as '?'.
QByteArray toCp1250(const QString& text);
QString fromCp1250(const QByteArray& bytes);
QString fromCp1250(const char* data, qsizetype size);

} // namespace kw
