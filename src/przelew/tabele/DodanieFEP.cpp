/*
 * Adds the ZUS FEP account row to the contractor table, once per contractor folder. zbadaj walks
 * every row to find the highest KOD and whether any KONTO1 already holds the FEP account.
 * DodajKontoFEP appends a row after that code only when no row holds the account, then writes the
 * marker file.
 */
#include "przelew/tabele/DodanieFEP.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "przelew/tabele/KontaZUS.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/tabele/WierszZUS.h"

#include <algorithm>

namespace kw {
namespace {

const QString Znacznik = QStringLiteral("dodanoFEP.txt");

struct StanKontrahentow {
    std::int64_t ostatniKod = 0;
    bool jestFEP = false;
};

StanKontrahentow zbadaj(dbf::Table& tabela) {
    StanKontrahentow stan;
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        stan.ostatniKod = std::max(stan.ostatniKod, tabela.GetScaled("KOD", 0));
        stan.jestFEP = stan.jestFEP || CzytajTekst(tabela, "KONTO1").trimmed() == KontoZUSFEP;
    }
    return stan;
}

} // namespace

void DodajKontoFEP(const Foldery& foldery) {
    if (PlikIstnieje(foldery.kontrahenci, Znacznik) ||
        !PlikIstnieje(foldery.kontrahenci, PlikTabeli::Kontrahenci))
        return;
    {
        // The table lives only in this block, so it is released before the marker is written. An
        // exception from the append skips the marker, so the next start tries again.
        dbf::Table tabela;
        OtworzTabele(tabela, foldery.kontrahenci, PlikTabeli::Kontrahenci);
        const StanKontrahentow stan = zbadaj(tabela);
        if (!stan.jestFEP)
            DopiszWierszZUS(tabela, stan.ostatniKod + 1, {QStringLiteral("FEP"), KontoZUSFEP},
                            true);
    }
    // The marker is written even when the FEP row was already there, so later starts skip the
    // scan.
    ZapiszLinie(ZnajdzPlik(foldery.kontrahenci, Znacznik),
                {QStringLiteral("Dodano ZUS FEP do bazy danych")});
}

} // namespace kw
