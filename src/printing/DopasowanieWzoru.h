#pragma once

#include "printing/ZrodloWydruku.h"

#include <vector>

namespace kw {

class Pytania;

// A name, an address, the title or the amount that does not fit its field, with the rows that reach paper.
struct ObcietaTresc {
    QString nazwa; // as the main window calls the field
    QStringList wydrukowane;
};

// The names, addresses, titles and the amount of the transfer that the template cuts, one entry a field, in
// the order they are printed. Throws BladWzoru.
std::vector<ObcietaTresc> ObcieteNazwyITytuly(const QString& wzor, const ZrodloWydruku& zrodlo);

// Shows what will be cut and asks `pytanie`; true when nothing is cut or the answer is "Tak".
// A cut amount is not asked about: it throws BladWzoru.
bool PotwierdzObciecia(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& pytanie,
                       Pytania& pytania);

} // namespace kw
