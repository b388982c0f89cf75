/*
 * Builds the reminder text and the overdue count with the same zalegly test, so the count matches
 * the entries listed. A record is overdue only when RODZAJ is exactly "zb" and DATAP parses as
 * yyyyMMdd to a date on or before today. Records that are unmarked or undated never appear.
 */
#include "batch/PrzypomnienieZbiorowki.h"

#include "platform/TextFile.h"
#include "przelew/tabele/Schemat.h"

#include <QDir>
#include <algorithm>

namespace kw {
namespace {

const QString Monitorowany = QStringLiteral("zb");

bool zalegly(const RekordZbiorowki& r, QDate dzis) {
    const QDate termin = QDate::fromString(r.DATAP, QStringLiteral("yyyyMMdd"));
    return r.RODZAJ == Monitorowany && termin.isValid() && termin <= dzis;
}

} // namespace

QStringList LiniePrzypomnienia(const std::vector<RekordZbiorowki>& rekordy, QDate dzis) {
    // The title, a rule of 33 '=' and a blank line; with nothing overdue, the file holds just
    // these three lines.
    QStringList linie{QStringLiteral("Przelewy z przekroczonym terminem"), QString(33, '='),
                      QString()};
    for (const RekordZbiorowki& r : rekordy) {
        if (!zalegly(r, dzis))
            continue;
        linie << QStringLiteral("Dla:   ") + r.NAZWAW1;
        if (!r.NAZWAW2.trimmed().isEmpty())
            linie << QStringLiteral("       ") + r.NAZWAW2;
        const QDate termin = QDate::fromString(r.DATAP, QStringLiteral("yyyyMMdd"));
        // Each entry ends with two blank lines that separate it from the next.
        linie << QStringLiteral("Data:  ") + termin.toString(QStringLiteral("dd.MM.yyyy"))
              << QStringLiteral("Kwota: ") + r.KWOTA.Sformatowana() << QString() << QString();
    }
    return linie;
}

int ZapiszPrzypomnienie(const QString& folderDanych, const QString& folderProgramu, QDate dzis) {
    const std::vector<RekordZbiorowki> rekordy =
        CzytajZbiorowke(QDir(folderDanych).filePath(PlikTabeli::Zbiorowka));
    const QStringList linie = LiniePrzypomnienia(rekordy, dzis);
    const int zalegle =
        static_cast<int>(std::count_if(rekordy.begin(), rekordy.end(),
                                       [&](const RekordZbiorowki& r) { return zalegly(r, dzis); }));
    if (!ZapiszLinie(QDir(folderProgramu).filePath(QStringLiteral("monit.txt")), linie))
        return 0;
    return zalegle;
}

} // namespace kw
