#include "history/PonowneUzycie.h"

#include "przelew/KolumnyPrzelewu.h"
#include "przelew/WierszPrzelewu.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/zasady/Teksty.h"

namespace kw {

TTransfer PrzelewDoPonownegoUzycia(const dbf::Table& historia, TTransfer przelew) {
    przelew = PrzelewZWiersza(historia, std::move(przelew));
    przelew.WALUTA = CzytajTekst(historia, "WALUTA");
    for (QString* nazwa : {&przelew.NAZWAD1, &przelew.NAZWAD2, &przelew.NAZWAW1, &przelew.NAZWAW2})
        *nazwa = ApostrofyNaCudzyslow(*nazwa);
    // The walk through the history forgives a kind in small letters; the take-over does not.
    for (const KolumnaPrzelewu& kolumna : KolumnyPrzelewu())
        if (kolumna.dla != DlaRodzaju::Kazdego && !KolumnaRodzaju(kolumna, przelew.TYP_WYDRUK))
            (przelew.*CzlonekTekstu(kolumna)).clear();
    return przelew;
}

} // namespace kw
