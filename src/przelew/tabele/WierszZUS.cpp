/*
 * Writes one ZUS contractor row: it appends, fills the code, names, NBP bank and account plus the
 * two role flags, and posts. Committing is left to the caller.
 */
#include "przelew/tabele/WierszZUS.h"

#include "przelew/tabele/TabelaQt.h"

namespace kw {

void DopiszWierszZUS(dbf::Table& kontrahenci, std::int64_t kod, const KontoZUS& konto,
                     bool dluznik) {
    kontrahenci.Append();
    // Scale 0 stores the code as a whole number in the numeric KOD column.
    kontrahenci.SetScaled("KOD", kod, 0);
    PiszTekst(kontrahenci, "NAZWA1", QStringLiteral("ZUS"));
    PiszTekst(kontrahenci, "NAZWA2", konto.opis);
    PiszTekst(kontrahenci, "BANK1", QStringLiteral("NBP"));
    PiszTekst(kontrahenci, "KONTO1", konto.konto);
    kontrahenci.SetLogical("DLUZNIK", dluznik);
    kontrahenci.SetLogical("WIERZYCIEL", true);
    kontrahenci.Post();
}

} // namespace kw
