/*
 * Walks the open contractor table once and replaces each KONTO1 that matches an old ZUS account
 * with its replacement from ZamianyKontZUS. Each changed row is posted, and the table is committed
 * at the end. ZamienKontaZUS runs this pass only while the caller's flag is unset and the table is
 * open, and sets the flag only when the pass finished without an engine error.
 */
#include "przelew/tabele/ZamianaKontZUS.h"

#include "platform/Pytania.h"
#include "przelew/tabele/KontaZUS.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

const ZamianaKontaZUS* zamianaDla(const QString& konto) {
    // Linear search where the first entry whose stare equals the trimmed text wins, so a later
    // duplicate entry is never used.
    for (const ZamianaKontaZUS& z : ZamianyKontZUS()) {
        if (konto == z.stare)
            return &z;
    }
    return nullptr;
}

void zamienWszystkie(dbf::Table& kontrahenci) {
    for (kontrahenci.First(); !kontrahenci.Eof(); kontrahenci.Next()) {
        const ZamianaKontaZUS* z = zamianaDla(CzytajTekst(kontrahenci, "KONTO1").trimmed());
        if (z == nullptr)
            continue;
        kontrahenci.Edit();
        PiszTekst(kontrahenci, "KONTO1", z->nowe);
        kontrahenci.Post();
    }
    kontrahenci.Commit();
    // After the commit the cursor is left on the first row for whoever reads the table next.
    kontrahenci.First();
}

} // namespace

void ZamienKontaZUS(dbf::Table& kontrahenci, bool& ZmienionoKontaZUS, Pytania& pytania) {
    // A table that failed to open was reported already; the next start tries again.
    if (ZmienionoKontaZUS || !kontrahenci.Active())
        return;
    try {
        zamienWszystkie(kontrahenci);
    } catch (const dbf::Error& blad) {
        // The flag stays unset here, so the whole pass is tried again on the next call.
        pytania.Blad(blad);
        return;
    }
    ZmienionoKontaZUS = true;
}

} // namespace kw
