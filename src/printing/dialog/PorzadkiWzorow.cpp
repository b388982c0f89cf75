/*
 * Deletes outdated template files from the program folder. Files that are absent are skipped, and
 * a failed removal is ignored.
 */
#include "printing/dialog/PorzadkiWzorow.h"

#include "platform/Paths.h"

#include <QFile>

namespace kw {
namespace {

void UsunJesliJest(const QString& folder, const QString& nazwa) {
    if (PlikIstnieje(folder, nazwa))
        QFile::remove(ZnajdzPlik(folder, nazwa));
}

} // namespace

void UsunPrzestarzalyWzor(const QString& folderProgramu) {
    UsunJesliJest(folderProgramu, QStringLiteral("Przelew nowy.wzo"));
}

void UsunWzory2004(const QString& folderProgramu, const QDate& dzis) {
    // Returns early in 2004 or any earlier year, and in January or February of any year. Removal
    // therefore runs only from March on in years after 2004.
    if (dzis.year() <= 2004 || dzis.month() <= 2)
        return;
    static const char* const wzory[] = {
        "Przelew podatku - igłowa 2004.wzp",
        "Przelew podatku - skrócony BR 2004.wzp",
        "Przelew podatku - skrócony BR_III 2004.wzp",
        "Przelew podatku 2004.wzp",
        "Przelew podatku 4x 2004.wzp",
        "Przelew podatku BK MS 2004.wzp",
        "Przelew podatku BR 2004.wzp",
        "Przelew podatku BR_I 2004.wzp",
        "Przelew podatku BR_II 2004.wzp",
        "Przelew podatku BR_III 2004.wzp",
        "Wpłata podatku - igłowa 2004.wzp",
        "Wpłata podatku - skrócona BR 2004.wzp",
        "Wpłata podatku - skrócona BR_III 2004.wzp",
        "Wpłata podatku 2004.wzp",
        "Wpłata podatku 4x 2004.wzp",
        "Wpłata podatku BK MS 2004.wzp",
        "Wpłata podatku BR 2004.wzp",
        "Wpłata podatku BR_II 2004.wzp",
        "Wpłata podatku BR_III 2004.wzp",
    };
    // The names contain Polish letters, so the char literals are read as UTF-8.
    for (const char* wzor : wzory)
        UsunJesliJest(folderProgramu, QString::fromUtf8(wzor));
}

} // namespace kw
