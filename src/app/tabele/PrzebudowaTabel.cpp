/*
 * Rebuilds tables in two phases. First, each listed table that exists has its index removed and is
 * moved to a side file. Then the data folder is prepared, and the rows of every moved table are
 * appended back into the new file, after which the side file is deleted. Failures are shown with
 * the messages carried by the entry, and the side file is kept.
 */
#include "app/tabele/PrzebudowaTabel.h"

#include "app/tabele/FolderDanych.h"
#include "app/tabele/KomunikatyTabel.h"
#include "app/tabele/PlikiTabel.h"
#include "platform/Paths.h"

namespace kw {
namespace {

bool przeniesNaBok(const PrzebudowaTabeli& t) {
    UsunIndeks(t.folder, t.plik);
    if (PrzeniesNaBok(t.folder, t.plik, t.boczny))
        return true;
    // Shows the move message, or the append message when the entry has no move message.
    PokazKomunikatKonwersji(t.bladPrzeniesienia.isEmpty() ? t.bladDolaczenia : t.bladPrzeniesienia);
    return false;
}

void oddajWiersze(const Foldery& foldery, const PrzebudowaTabeli& t) {
    // When the prepared folder has no such table, the entry's template is first copied in from the
    // program folder.
    if (!t.wzorzec.isEmpty() && !PlikIstnieje(t.folder, t.plik))
        KopiujPlik(ZnajdzPlik(foldery.program, t.wzorzec), ZnajdzPlik(t.folder, t.plik));
    if (DolaczWiersze(t.folder, t.plik, t.boczny, t.oproznijPrzedDolaczeniem))
        UsunPlik(t.folder, t.boczny);
    else
        PokazKomunikatKonwersji(t.bladDolaczenia);
}

} // namespace

void PrzebudujTabele(const Foldery& foldery, const std::vector<PrzebudowaTabeli>& tabele) {
    // Holds pointers into tabele, which stay valid because the vector is const for the whole call.
    std::vector<const PrzebudowaTabeli*> przeniesione;
    for (const PrzebudowaTabeli& t : tabele) {
        if (PlikIstnieje(t.folder, t.plik) && przeniesNaBok(t))
            przeniesione.push_back(&t);
    }
    // This runs even when no table was moved.
    PrzygotujFolderDanych(foldery);
    for (const PrzebudowaTabeli* t : przeniesione)
        oddajWiersze(foldery, *t);
}

} // namespace kw
