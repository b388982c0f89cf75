/*
 * Fills the envelope's sender and recipient lines from the current history record; one helper
 * serves both sides, each with its own three column names.
 */
#include "history/KopertaHistorii.h"

#include "przelew/tabele/TabelaQt.h"
#include "przelew/zasady/Teksty.h"

namespace kw {
namespace {

void UstawLinie(const dbf::Table& historia, const char* const (&pola)[3], QString (&linie)[4]) {
    linie[0] = ApostrofyNaCudzyslow(CzytajTekst(historia, pola[0]));
    linie[1] = ApostrofyNaCudzyslow(CzytajTekst(historia, pola[1]));
    // Only the two name lines get their quotation marks back; the address column is copied as
    // stored.
    linie[2] = CzytajTekst(historia, pola[2]);
    // Clearing keeps text left from an earlier envelope out of the new one.
    linie[3].clear();
}

} // namespace

void UstawLinieKoperty(const dbf::Table& historia, Ustawienia& ustawienia) {
    UstawLinie(historia, {"NAZWAD1", "NAZWAD2", "ADRESD"}, ustawienia.Nadawca);
    UstawLinie(historia, {"NAZWAW1", "NAZWAW2", "ADRESW"}, ustawienia.Adresat);
}

} // namespace kw
