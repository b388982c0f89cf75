#pragma once

#include "platform/Postep.h"
#include "przelew/tabele/Foldery.h"

#include <QString>
#include <vector>

namespace kw {

class Pytania;

// One table to bring into the current layout: moved aside, created anew from its blank and
// given back its rows, columns matched by name.
struct PrzebudowaTabeli {
    QString folder;
    QString plik;
    QString boczny;            // the name it is moved aside to
    QString wzorzec;           // the blank it is created from when the data set-up does not
    QString bladPrzeniesienia; // shown when it cannot be moved aside (empty: bladDolaczenia)
    QString bladDolaczenia;    // shown when its rows cannot be appended
    bool oproznijPrzedDolaczeniem = false; // drop the rows a pre-filled blank brings
};

// Moves every existing table aside (dropping its index), runs the data folder set-up, creates
// the others from their blanks and appends the old rows (OddajWiersze). A table that cannot be
// moved aside keeps its data untouched.
void PrzebudujTabele(const Foldery& foldery, const std::vector<PrzebudowaTabeli>& tabele,
                     Pytania& pytania, Postep& postep = BezPostepu());

} // namespace kw
