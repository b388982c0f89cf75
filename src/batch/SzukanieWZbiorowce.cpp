/*
 * Finds the next row whose texts contain a search text, going round past the last row. The text is
 * escaped, so it matches literally and case-insensitively with Unicode-aware word characters. Each
 * row is tested one field at a time.
 */
#include "batch/SzukanieWZbiorowce.h"

#include <QRegularExpression>

namespace kw {
namespace {

QRegularExpression wzorzec(const QString& szukany, bool caleSlowa) {
    const QString tekst = QRegularExpression::escape(szukany);
    // Lookarounds are used instead of \b, so whole-word mode also works when the search text
    // begins or ends with a non-word character.
    return QRegularExpression(
        caleSlowa ? QStringLiteral("(?<!\\w)") + tekst + QStringLiteral("(?!\\w)") : tekst,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

bool zawiera(const QStringList& wiersz, const QRegularExpression& wzor) {
    for (const QString& pole : wiersz)
        if (wzor.match(pole).hasMatch())
            return true;
    return false;
}

} // namespace

std::optional<int> ZnajdzWiersz(const std::vector<QStringList>& wiersze, int od,
                                const QString& szukany, bool caleSlowa) {
    const int ile = static_cast<int>(wiersze.size());
    if (szukany.isEmpty() || ile == 0)
        return std::nullopt;
    const QRegularExpression wzor = wzorzec(szukany, caleSlowa);
    // Brings any od into range, negative ones included. With ile = 5, od = -1 gives ((-1 % 5) + 5)
    // % 5 = 4, the last row, and od = 7 gives 2.
    const int poczatek = ((od % ile) + ile) % ile;
    for (int krok = 0; krok < ile; ++krok) {
        const int wiersz = (poczatek + krok) % ile;
        if (zawiera(wiersze[static_cast<std::size_t>(wiersz)], wzor))
            return wiersz;
    }
    return std::nullopt;
}

} // namespace kw
