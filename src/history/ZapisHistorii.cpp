#include "history/ZapisHistorii.h"

#include "przelew/Srodowisko.h"

#include <QDate>

namespace kw {

QString DataKrotka(const QString& dtos) {
    return QDate::fromString(dtos, QStringLiteral("yyyyMMdd")).toString(FormatDaty);
}

QString TytulWgRodzaju(const RekordZbiorowki& z, const QString& rodzaj) {
    if (rodzaj == QLatin1String("WZO"))
        return z.TYTULEM1.trimmed() + QLatin1Char(' ') + z.TYTULEM2.trimmed();
    if (rodzaj == QLatin1String("WZZ"))
        return z.TYP_WPLATY.left(1) + z.NRDEKLARA.trimmed() + z.DEKLARACJA.trimmed();
    if (rodzaj == QLatin1String("WZP"))
        return z.OKRES.trimmed() + QLatin1Char(' ') + z.SYMB_FORM.trimmed();
    return QString();
}

} // namespace kw
