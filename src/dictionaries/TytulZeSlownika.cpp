/*
 * Strips only the leading spaces from a title entry's first line, and appends a classification
 * code after three spaces.
 */
#include "dictionaries/TytulZeSlownika.h"

namespace kw {

WpisSlownika LinieTytulu(const WpisSlownika& wpis) {
    qsizetype spacje = 0;
    while (spacje < wpis.pierwsze.size() && wpis.pierwsze.at(spacje) == QLatin1Char(' '))
        ++spacje;
    return {wpis.pierwsze.mid(spacje), wpis.drugie};
}

QString DopiszKlasyfikacje(const QString& tytulem2, const QString& kod) {
    return tytulem2 + QStringLiteral("   ") + kod;
}

} // namespace kw
