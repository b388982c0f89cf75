/*
 * Brings a set of tables into their current layout. First every existing table loses its index and
 * is moved aside under its side name. Then the data folder set-up runs once for all of them. After
 * that, each moved table that the set-up did not recreate is copied from its blank, and its old
 * rows are appended by column name through OddajWiersze. The moves all happen before the set-up,
 * so the set-up never sees an old file in place.
 */
#include "przelew/tabele/PrzebudowaTabel.h"

#include "platform/Paths.h"
#include "przelew/tabele/FolderDanych.h"
#include "przelew/tabele/KomunikatyTabel.h"
#include "przelew/tabele/OddanieWierszy.h"
#include "przelew/tabele/PlikiTabel.h"

namespace kw {
namespace {

bool przeniesNaBok(const PrzebudowaTabeli& t, Pytania& pytania) {
    // The index is dropped before the move, so the rebuilt table does not start with an index of
    // the old layout.
    UsunIndeks(t.folder, t.plik);
    if (PrzeniesNaBok(t.folder, t.plik, t.boczny))
        return true;
    // An empty move message falls back to the append message.
    PokazKomunikatKonwersji(pytania,
                            t.bladPrzeniesienia.isEmpty() ? t.bladDolaczenia : t.bladPrzeniesienia);
    return false;
}

void oddajWiersze(const Foldery& foldery, const PrzebudowaTabeli& t, Pytania& pytania,
                  Postep& postep) {
    // A blank is copied only when the set-up left no table. KopiujPlik never overwrites, so a
    // table the set-up made is kept.
    if (!t.wzorzec.isEmpty() && !PlikIstnieje(t.folder, t.plik))
        KopiujPlik(ZnajdzPlik(foldery.program, t.wzorzec), ZnajdzPlik(t.folder, t.plik));
    OddajWiersze(
        {t.folder, t.plik, t.boczny, t.bladDolaczenia},
        [&t, &postep] {
            return DolaczWiersze(t.folder, t.plik, t.boczny, t.oproznijPrzedDolaczeniem, postep);
        },
        pytania);
}

} // namespace

void PrzebudujTabele(const Foldery& foldery, const std::vector<PrzebudowaTabeli>& tabele,
                     Pytania& pytania, Postep& postep) {
    // Pointers into `tabele`; they stay valid because the vector is not changed during the call.
    std::vector<const PrzebudowaTabeli*> przeniesione;
    for (const PrzebudowaTabeli& t : tabele) {
        if (PlikIstnieje(t.folder, t.plik) && przeniesNaBok(t, pytania))
            przeniesione.push_back(&t);
    }
    PrzygotujFolderDanych(foldery);
    for (const PrzebudowaTabeli* t : przeniesione)
        oddajWiersze(foldery, *t, pytania, postep);
}

} // namespace kw
