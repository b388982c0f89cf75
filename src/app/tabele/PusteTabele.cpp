/*
 * Creates every table of the schema list in a folder, then fills the contractors table with the
 * ZUS accounts.
 */
#include "app/tabele/PusteTabele.h"

#include "app/tabele/KontaZUS.h"
#include "app/tabele/Schemat.h"
#include "app/tabele/TabelaQt.h"

namespace kw {
namespace {

// Opens the table exclusively. Codes are numbered from 1 in the order of KontaZUS, each row is
// posted on its own, and a single Commit follows the last row. Every row is marked as a creditor
// and not as a debtor.
void dopiszKontaZUS(const QString& folder) {
    dbf::Table tabela;
    OtworzTabele(tabela, folder, SchematKontrahentow().plikWzorcowy, {.exclusive = true});
    int kod = 0;
    for (const KontoZUS& konto : KontaZUS()) {
        tabela.Append();
        tabela.SetNumber("KOD", ++kod);
        PiszTekst(tabela, "NAZWA1", QStringLiteral("ZUS"));
        PiszTekst(tabela, "NAZWA2", konto.opis);
        PiszTekst(tabela, "BANK1", QStringLiteral("NBP"));
        PiszTekst(tabela, "KONTO1", konto.konto);
        tabela.SetLogical("DLUZNIK", false);
        tabela.SetLogical("WIERZYCIEL", true);
        tabela.Post();
    }
    tabela.Commit();
}

} // namespace

void GenerujPusteTabele(const QString& folder) {
    // Each table is created under its template file name from the schema, which is why
    // dopiszKontaZUS opens the contractors table by that name.
    for (const SchematTabeli* schemat : WszystkieSchematy())
        dbf::Table::Create(NazwaLokalna(folder), NazwaLokalna(schemat->plikWzorcowy),
                           schemat->kolumny, true);
    dopiszKontaZUS(folder);
}

} // namespace kw
