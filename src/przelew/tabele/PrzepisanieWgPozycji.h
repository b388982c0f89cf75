#pragma once

#include "dbf/Table.h"
#include "platform/Postep.h"

#include <QString>
#include <functional>

namespace kw {

class Pytania;

// A table of an old layout that was moved aside and is copied back by column position.
struct PrzepisanieWgPozycji {
    QString folder;
    QString plik;
    QString boczny;
    int odKolumny = 0;                                // the first column copied, from 0
    std::function<void(dbf::Table&)> przygotujCel;    // runs once on the new table before copying
    std::function<void(dbf::Table&)> uzupelnijWiersz; // completes each copied row
    QString blad;                                     // the message of a failed copy
};

// Copies every row of the moved-aside table into the new one as text, old column i to new
// column i, and settles the moved-aside file (OddajWiersze).
void PrzepiszWgPozycji(const PrzepisanieWgPozycji& p, Pytania& pytania,
                       Postep& postep = BezPostepu());

} // namespace kw
