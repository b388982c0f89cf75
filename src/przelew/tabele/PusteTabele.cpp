/*
 * Builds the blank table files that new data folders are created from. Every schema's file is
 * created first, then three of them are filled. The contractor blank gets one ZUS row per account,
 * with codes 1, 2, 3 and so on. The titles and budget classification blanks get their standard
 * entries in list order.
 */
#include "przelew/tabele/PusteTabele.h"

#include "przelew/tabele/KontaZUS.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/tabele/WierszZUS.h"
#include "przelew/tabele/WpisySlownikow.h"

namespace kw {
namespace {

void dopiszKontaZUS(const QString& folder) {
    dbf::Table tabela;
    OtworzTabele(tabela, folder, SchematKontrahentow().plikWzorcowy, {.exclusive = true});
    // Codes start at 1; with four accounts the rows get KOD 1 to 4.
    std::int64_t kod = 0;
    for (const KontoZUS& konto : KontaZUS())
        DopiszWierszZUS(tabela, ++kod, konto, false);
    tabela.Commit();
}

void dopiszWpisy(const QString& folder, const SchematTabeli& schemat,
                 const std::vector<WpisWzorcowy>& wpisy) {
    dbf::Table tabela;
    OtworzTabele(tabela, folder, schemat.plikWzorcowy, {.exclusive = true});
    for (const WpisWzorcowy& wpis : wpisy) {
        tabela.Append();
        // Written by position, into the first two columns of the schema, whatever they are named.
        PiszTekst(tabela, schemat.kolumny[0].name, wpis.pierwsza);
        PiszTekst(tabela, schemat.kolumny[1].name, wpis.druga);
        tabela.Post();
    }
    tabela.Commit();
}

} // namespace

void GenerujPusteTabele(const QString& folder) {
    for (const SchematTabeli* schemat : WszystkieSchematy())
        dbf::Table::Create(NazwaLokalna(folder), NazwaLokalna(schemat->plikWzorcowy),
                           schemat->kolumny, true);
    // Filling runs after every file exists, since each filler opens its blank exclusively.
    dopiszKontaZUS(folder);
    dopiszWpisy(folder, SchematTytulow(), TytulyWzorcowe());
    dopiszWpisy(folder, SchematKlasBud(), KlasyfikacjeWzorcowe());
}

} // namespace kw
