#pragma once

#include "przelew/tabele/PrzeniesienieWierszy.h"

#include <QString>
#include <functional>
#include <vector>

namespace kw {

class Pytania;

// A table of a conversion: the new one in place, the old one moved aside.
struct TabelaNaBoku {
    QString folder;
    QString plik;
    QString boczny;
    QString blad; // the conversion's message of failure
};

// Runs `przenies`, the copy of the old rows into the new table, and settles the old file: it is
// deleted when every row came back; kept and reported with each row left out; put back in place
// of the new table when the copy failed as a whole. No row is lost without a message.
void OddajWiersze(const TabelaNaBoku& tabela,
                  const std::function<std::vector<OdrzuconyWiersz>()>& przenies, Pytania& pytania);

} // namespace kw
