/*
 * Removes old index files and runs the table layout conversions, one after another, in a fixed
 * order.
 */
#include "app/tabele/KonwersjeUkladow.h"

#include "app/tabele/DodanieFEP.h"
#include "app/tabele/KomunikatyTabel.h"
#include "app/tabele/KonwersjeHistorii.h"
#include "app/tabele/KonwersjeKontrahentow.h"
#include "app/tabele/PlikiTabel.h"
#include "dbf/Error.h"

namespace kw {

// One index file is removed from the contractors folder and one from the data folder.
void UsunPrzestarzalePliki(const Foldery& foldery) {
    UsunPlik(foldery.kontrahenci, QStringLiteral("kontrah.cdx"));
    UsunPlik(foldery.dane, QStringLiteral("histoper.cdx"));
}

// The steps run in this order. A dbf::Error from one step is shown and the next step still runs,
// while any other exception type propagates and skips the remaining steps.
void KonwertujStareUklady(const Foldery& foldery) {
    using Krok = void (*)(const Foldery&);
    for (Krok krok : {KonwersjaKontrahentowA, KonwersjaKontrahentowB, KonwersjaKontrahentowC,
                      KonwersjaHistoriiD, DodajKontoFEP, KonwersjaHistoriiE}) {
        try {
            krok(foldery);
        } catch (const dbf::Error& blad) {
            PokazBladTabeli(blad);
        }
    }
}

} // namespace kw
