#include "przelew/tabele/PrzepisanieWgPozycji.h"

#include "przelew/tabele/KomunikatyTabel.h"
#include "przelew/tabele/PlikiTabel.h"
#include "przelew/tabele/TabelaQt.h"

#include <algorithm>

namespace kw {
namespace {

void przepiszWiersz(const dbf::Table& zrodlo, dbf::Table& cel, const PrzepisanieWgPozycji& p) {
    const int kolumn = static_cast<int>(std::min(zrodlo.Fields().size(), cel.Fields().size()));
    cel.Append();
    for (int i = p.odKolumny; i < kolumn; ++i)
        cel.SetText(cel.Fields()[i].name, zrodlo.GetText(zrodlo.Fields()[i].name));
    if (p.uzupelnijWiersz)
        p.uzupelnijWiersz(cel);
    cel.Post();
}

void przepiszWszystkie(const PrzepisanieWgPozycji& p) {
    dbf::Table cel;
    OtworzTabele(cel, p.folder, p.plik, {.exclusive = true});
    if (p.przygotujCel)
        p.przygotujCel(cel);
    dbf::Table zrodlo;
    OtworzTabele(zrodlo, p.folder, p.boczny, {.exclusive = true, .readOnly = true});
    for (zrodlo.First(); !zrodlo.Eof(); zrodlo.Next())
        przepiszWiersz(zrodlo, cel, p);
    cel.Commit();
}

} // namespace

void PrzepiszWgPozycji(const PrzepisanieWgPozycji& p, Pytania& pytania) {
    try {
        przepiszWszystkie(p);
    } catch (const dbf::Error&) {
        PokazKomunikatKonwersji(pytania, p.blad);
        return;
    }
    UsunPlik(p.folder, p.boczny);
}

} // namespace kw
