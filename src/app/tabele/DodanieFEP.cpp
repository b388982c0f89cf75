/*
 * Adds the ZUS FEP account to the contractors table once. A marker file in the contractors folder
 * records that the step ran, so with the marker present, or with no contractors table, nothing is
 * done. Otherwise the table is scanned for the highest code and for an existing FEP account, and
 * when none exists a row is added with the next code.
 */
#include "app/tabele/DodanieFEP.h"

#include "app/tabele/KontaZUS.h"
#include "app/tabele/Schemat.h"
#include "app/tabele/TabelaQt.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace kw {
namespace {

const QString Znacznik = QStringLiteral("dodanoFEP.txt");

struct StanKontrahentow {
    std::int64_t ostatniKod = 0;
    bool jestFEP = false;
};

// Works in a single pass: the largest KOD (0 for an empty table), and whether any KONTO1, after
// trimming, equals the FEP account.
StanKontrahentow zbadaj(dbf::Table& tabela) {
    StanKontrahentow stan;
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        stan.ostatniKod = std::max(stan.ostatniKod, tabela.GetScaled("KOD", 0));
        stan.jestFEP = stan.jestFEP || CzytajTekst(tabela, "KONTO1").trimmed() == KontoZUSFEP;
    }
    return stan;
}

void dopiszFEP(dbf::Table& tabela, std::int64_t kod) {
    tabela.Append();
    tabela.SetScaled("KOD", kod, 0);
    PiszTekst(tabela, "NAZWA1", QStringLiteral("ZUS"));
    PiszTekst(tabela, "NAZWA2", QStringLiteral("FEP"));
    PiszTekst(tabela, "KONTO1", KontoZUSFEP);
    PiszTekst(tabela, "BANK1", QStringLiteral("NBP"));
    tabela.SetLogical("DLUZNIK", true);
    tabela.SetLogical("WIERZYCIEL", true);
    tabela.Post();
    tabela.Commit();
}

} // namespace

void DodajKontoFEP(const Foldery& foldery) {
    if (PlikIstnieje(foldery.kontrahenci, Znacznik) ||
        !PlikIstnieje(foldery.kontrahenci, PlikTabeli::Kontrahenci))
        return;
    {
        dbf::Table tabela;
        OtworzTabele(tabela, foldery.kontrahenci, PlikTabeli::Kontrahenci);
        const StanKontrahentow stan = zbadaj(tabela);
        if (!stan.jestFEP)
            dopiszFEP(tabela, stan.ostatniKod + 1);
    }
    // The marker is written even when the account was already there, so later starts skip the
    // scan. An exception from the scan leaves no marker.
    ZapiszLinie(ZnajdzPlik(foldery.kontrahenci, Znacznik),
                {QStringLiteral("Dodano ZUS FEP do bazy danych")});
}

} // namespace kw
