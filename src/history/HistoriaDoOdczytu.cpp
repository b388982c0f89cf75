/*
 * Opens the history table for reading and parses script dates; the two functions share no state
 * and may be called in any order.
 */
#include "history/HistoriaDoOdczytu.h"

#include "przelew/tabele/Foldery.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {

void OtworzHistorieDoOdczytu(dbf::Table& historia, const QString& folderProgramu) {
    OtworzTabele(historia, UstalFoldery(folderProgramu).dane, PlikTabeli::Historia, {false, true});
    // The DATA order is chosen only when that tag exists, so a table without it keeps the order it
    // opened with.
    if (historia.HasTag("DATA"))
        historia.IndexName("DATA");
}

std::optional<QDate> DataSkryptu(const QString& tekst) {
    const QDate data = QDate::fromString(tekst, QStringLiteral("yyyy-MM-dd"));
    // A text that does not parse, or names an impossible day, gives an invalid date and so no
    // value.
    return data.isValid() ? std::optional(data) : std::nullopt;
}

} // namespace kw
