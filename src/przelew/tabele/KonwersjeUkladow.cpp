/*
 * Runs the start-up layout conversions as a list of plain function pointers with one signature;
 * DodajKontoFEPBezPytan fits DodajKontoFEP to it. Each step has its own try block, so a dbf::Error
 * from one step is shown and the next step still runs. Exceptions of other types leave the loop.
 */
#include "przelew/tabele/KonwersjeUkladow.h"

#include "dbf/Error.h"
#include "platform/Pytania.h"
#include "przelew/tabele/DodanieFEP.h"
#include "przelew/tabele/KonwersjeHistorii.h"
#include "przelew/tabele/KonwersjeKontrahentow.h"
#include "przelew/tabele/PlikiTabel.h"

namespace kw {
namespace {

// Adding the FEP row asks nothing.
void DodajKontoFEPBezPytan(const Foldery& foldery, Pytania&, Postep&) {
    DodajKontoFEP(foldery);
}

} // namespace

// UsunPlik ignores files that are not there, so this can run on every start.
void UsunPrzestarzalePliki(const Foldery& foldery) {
    UsunPlik(foldery.kontrahenci, QStringLiteral("kontrah.cdx"));
    UsunPlik(foldery.dane, QStringLiteral("histoper.cdx"));
}

void KonwertujStareUklady(const Foldery& foldery, Pytania& pytania, Postep& postep) {
    using Krok = void (*)(const Foldery&, Pytania&, Postep&);
    for (Krok krok : {KonwersjaKontrahentowA, KonwersjaKontrahentowB, KonwersjaKontrahentowC,
                      KonwersjaHistoriiD, DodajKontoFEPBezPytan, KonwersjaHistoriiE}) {
        try {
            krok(foldery, pytania, postep);
        } catch (const dbf::Error& blad) {
            pytania.Blad(blad);
        }
    }
}

} // namespace kw
