/*
 * Maps three-letter template codes, compared without case, to line styles, font names and font
 * styles, and handles quoted literals and clip boxes; an unknown code gives or changes nothing, so
 * the caller keeps its setting.
 */
#include "printing/KodyWzoru.h"

#include <utility>

namespace kw {
std::optional<StylLinii> StylZKodu(const QString& kod, bool znaClr) {
    static const std::pair<const char*, StylLinii> kody[] = {
        {"SOL", StylLinii::Ciagla},
        {"DAS", StylLinii::Kreskowa},
        {"DOT", StylLinii::Kropkowa},
        {"DDO", StylLinii::KreskaKropka},
        {"DDD", StylLinii::KreskaKropkaKropka},
        {"CLR", StylLinii::Brak},
    };
    for (const auto& [tekst, styl] : kody) {
        if (kod.compare(QLatin1String(tekst), Qt::CaseInsensitive) == 0)
            return styl != StylLinii::Brak || znaClr ? std::optional(styl) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> NazwaCzcionki(const QString& kod) {
    if (kod.compare(QLatin1String("ARI"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Arial");
    if (kod.compare(QLatin1String("TIM"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Times New Roman");
    if (kod.compare(QLatin1String("COU"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Courier New");
    return std::nullopt;
}

void UstawStylCzcionki(Czcionka& c, const QString& kod) {
    if (kod.compare(QLatin1String("BOL"), Qt::CaseInsensitive) == 0)
        c.pogrubiona = true, c.kursywa = false;
    else if (kod.compare(QLatin1String("ITA"), Qt::CaseInsensitive) == 0)
        c.pogrubiona = false, c.kursywa = true;
    else if (kod.compare(QLatin1String("NOR"), Qt::CaseInsensitive) == 0)
        c.pogrubiona = false, c.kursywa = false;
}

bool CzyLiteral(const QString& pole) {
    return pole.startsWith(QLatin1Char('"'));
}

QString TrescLiteralu(const QString& pole) {
    // Drops the first and last characters without checking the last: "Razem" in quotes gives
    // Razem.
    return pole.mid(1, pole.size() - 2);
}

QRect RamkaDo(QPoint rog1, QPoint rog2) {
    // QRect's corners are inclusive, so rog2 is pulled in one pixel: (0,0) and (100,50) give a box
    // 100 by 50.
    return QRect(rog1, rog2 - QPoint(1, 1));
}

} // namespace kw
