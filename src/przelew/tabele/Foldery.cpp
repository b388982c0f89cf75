/*
 * Works out the three table folders from the program folder.
 */
#include "przelew/tabele/Foldery.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace kw {
namespace {

// Only the first line of kontpath.dat counts, trimmed and with backslashes turned into forward
// slashes. A missing file, an empty file or a blank first line gives an empty path, which
// UstalFoldery replaces with the data folder.
QString folderZKontpath(const QString& folderProgramu) {
    const auto linie = CzytajLinie(ZnajdzPlik(folderProgramu, QStringLiteral("kontpath.dat")));
    if (!linie || linie->isEmpty())
        return {};
    QString folder = linie->first().trimmed();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder;
}

} // namespace

Foldery UstalFoldery(const QString& folderProgramu) {
    Foldery f;
    f.program = folderProgramu;
    f.dane = ZnajdzPlik(folderProgramu, QStringLiteral("Dane"));
    f.kontrahenci = folderZKontpath(folderProgramu);
    if (f.kontrahenci.isEmpty())
        f.kontrahenci = f.dane;
    return f;
}

} // namespace kw
