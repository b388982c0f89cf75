/*
 * Fills a rebuilt table from its moved-aside copy by column position. The new table is opened
 * exclusively and prepared once, then the old one is opened exclusively and read-only.
 * PrzeniesWiersze copies the rows, and OddajWiersze handles the outcome and the moved-aside file.
 */
#include "przelew/tabele/PrzepisanieWgPozycji.h"

#include "przelew/tabele/OddanieWierszy.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

std::vector<OdrzuconyWiersz> przepiszWszystkie(const PrzepisanieWgPozycji& p, Postep& postep) {
    dbf::Table cel;
    OtworzTabele(cel, p.folder, p.plik, {.exclusive = true});
    // The preparation runs before the source is opened, on the empty target.
    if (p.przygotujCel)
        p.przygotujCel(cel);
    dbf::Table zrodlo;
    // The source is opened read-only and exclusive, so nothing else changes it during the copy.
    OtworzTabele(zrodlo, p.folder, p.boczny, {.exclusive = true, .readOnly = true});
    return PrzeniesWiersze(zrodlo, cel,
                           KolumnyWgPozycji(cel.Fields(), zrodlo.Fields(), p.odKolumny),
                           p.uzupelnijWiersz, postep);
}

} // namespace

void PrzepiszWgPozycji(const PrzepisanieWgPozycji& p, Pytania& pytania, Postep& postep) {
    OddajWiersze(
        {p.folder, p.plik, p.boczny, p.blad}, [&] { return przepiszWszystkie(p, postep); },
        pytania);
}

} // namespace kw
