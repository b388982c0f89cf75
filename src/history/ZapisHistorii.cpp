/*
 * Formats stored history values for printing: a stored date rearranged into day.month.year, and a
 * title chosen by the record's kind.
 */
#include "history/ZapisHistorii.h"

namespace kw {

// Cut apart rather than parsed: exports write it for every row.
QString DataKrotka(const QString& dtos) {
    // Any length other than 8, a blank field included, gives an empty text.
    if (dtos.size() != 8)
        return QString();
    // Characters 6–7 hold the day, 4–5 the month and 0–3 the year.
    return dtos.mid(6, 2) + QLatin1Char('.') + dtos.mid(4, 2) + QLatin1Char('.') + dtos.left(4);
}

QString TytulWgRodzaju(const RekordZbiorowki& z, const QString& rodzaj) {
    if (rodzaj == QLatin1String("WZO"))
        return z.TYTULEM1.trimmed() + QLatin1Char(' ') + z.TYTULEM2.trimmed();
    // Only the payment type's first letter is kept, and the three parts are joined without a
    // separator.
    if (rodzaj == QLatin1String("WZZ"))
        return z.TYP_WPLATY.left(1) + z.NRDEKLARA.trimmed() + z.DEKLARACJA.trimmed();
    if (rodzaj == QLatin1String("WZP"))
        return z.OKRES.trimmed() + QLatin1Char(' ') + z.SYMB_FORM.trimmed();
    return QString();
}

} // namespace kw
