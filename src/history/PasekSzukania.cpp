/*
 * Tests a grid row's shown texts against the search text, either as a substring or as a whole
 * word.
 */
#include "history/PasekSzukania.h"

#include <QRegularExpression>
#include <algorithm>

namespace kw {

bool WierszPasuje(const QStringList& teksty, const QString& szukany, bool caleSlowa) {
    // An empty search matches no row, not every row.
    if (szukany.isEmpty())
        return false;
    if (!caleSlowa)
        return std::any_of(teksty.begin(), teksty.end(), [&](const QString& t) {
            return t.contains(szukany, Qt::CaseInsensitive);
        });
    // Escaping makes characters such as dots literal; letters, digits and underscore count as word
    // characters, Unicode ones included, so "ZUS" is found in "ZUS-1" but not in "ZUSA".
    const QRegularExpression slowo(
        QStringLiteral("(?<!\\w)") + QRegularExpression::escape(szukany) +
            QStringLiteral("(?!\\w)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return std::any_of(teksty.begin(), teksty.end(),
                       [&](const QString& t) { return slowo.match(t).hasMatch(); });
}

} // namespace kw
