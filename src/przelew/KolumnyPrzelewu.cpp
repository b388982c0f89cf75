/*
 * Defines the shared table of transfer columns. Each entry pairs a dbf field with the kinds of
 * transfer that store it and a pointer to the TTransfer member behind it. The helpers tekst,
 * nazwa, zus and podatek only fill in the kind and the name flag. KolumnaRodzaju filters entries
 * by transfer kind, and CzlonekTekstu picks out the entries backed by a QString member.
 */
#include "przelew/KolumnyPrzelewu.h"

namespace kw {
namespace {

// Three more than the whole-part digits: room for the point and the two decimals that the KWOTA
// field declares below.
constexpr int SzerokoscKwoty = Kwota::CyfryCalosciPrzelewu + 3;

KolumnaPrzelewu tekst(const char* nazwa, int szerokosc, QString TTransfer::*czlonek,
                      DlaRodzaju dla = DlaRodzaju::Kazdego) {
    return {dbf::Character(nazwa, szerokosc), dla, czlonek};
}

// Every name column is 40 characters wide, is stored by each kind and has the nazwa flag set.
KolumnaPrzelewu nazwa(const char* nazwa, QString TTransfer::*czlonek) {
    return {dbf::Character(nazwa, 40), DlaRodzaju::Kazdego, czlonek, true};
}

KolumnaPrzelewu zus(const char* nazwa, int szerokosc, QString TTransfer::*czlonek) {
    return tekst(nazwa, szerokosc, czlonek, DlaRodzaju::ZUS);
}

KolumnaPrzelewu podatek(const char* nazwa, int szerokosc, QString TTransfer::*czlonek) {
    return tekst(nazwa, szerokosc, czlonek, DlaRodzaju::Podatku);
}

} // namespace

const std::vector<KolumnaPrzelewu>& KolumnyPrzelewu() {
    using T = TTransfer;
    // Built once, on the first call. TYP_IDENTD and IDENTYFIKD each appear twice, with the same
    // field name but different members and kinds. KolumnaRodzaju keeps at most one of each pair
    // for a given kind: the ZUS one for "WZZ", the tax one for "WZP", neither for "WZO".
    static const std::vector<KolumnaPrzelewu> kolumny{
        nazwa("NAZWAD1", &T::NAZWAD1),
        nazwa("NAZWAD2", &T::NAZWAD2),
        tekst("ADRESD", 50, &T::ADRESD),
        tekst("BANKD", 60, &T::BANKD),
        tekst("KONTOD", 60, &T::KONTOD),
        nazwa("NAZWAW1", &T::NAZWAW1),
        nazwa("NAZWAW2", &T::NAZWAW2),
        tekst("ADRESW", 50, &T::ADRESW),
        tekst("BANKW", 60, &T::BANKW),
        tekst("KONTOW", 60, &T::KONTOW),
        {dbf::Numeric("KWOTA", SzerokoscKwoty, 2), DlaRodzaju::Kazdego, &T::KWOTA},
        tekst("WALUTA", 3, &T::WALUTA),
        {dbf::DateField("DATAP"), DlaRodzaju::Kazdego, &T::DATAP},
        tekst("TYTULEM1", 70, &T::TYTULEM1),
        tekst("TYTULEM2", 70, &T::TYTULEM2),
        zus("NAZWADSKR1", 27, &T::NAZWADSKR1),
        zus("NAZWADSKR2", 27, &T::NAZWADSKR2),
        tekst("NIPD", 13, &T::NIPD),
        zus("TYP_IDENTD", 1, &T::TYP_IDENTD_ZUS),
        podatek("TYP_IDENTD", 1, &T::TYP_IDENTD_PODAT),
        zus("IDENTYFIKD", 14, &T::IDENTYFIKD_ZUS),
        podatek("IDENTYFIKD", 14, &T::IDENTYFIKD_PODAT),
        zus("TYP_WPLATY", 1, &T::TYP_WPLATY),
        zus("NRDEKLARA", 2, &T::NRDEKLARA),
        podatek("OKRES", 7, &T::OKRES),
        podatek("SYMB_FORM", 7, &T::SYMB_FORM),
        podatek("IDENT_ZOBO", 21, &T::IDENT_ZOBO),
        tekst("TYP_WYDRUK", 3, &T::TYP_WYDRUK),
        zus("NR_DECYZJI", 15, &T::NR_DECYZJI),
        zus("DEKLARACJA", 6, &T::DEKLARACJA),
    };
    return kolumny;
}

// Kazdego leaves the switch and returns true. Any kind other than "WZZ" or "WZP", e.g. "WZO",
// keeps only the Kazdego columns.
bool KolumnaRodzaju(const KolumnaPrzelewu& kolumna, const QString& rodzaj) {
    switch (kolumna.dla) {
    case DlaRodzaju::ZUS:
        return rodzaj == RodzajPrzelewu::ZUS;
    case DlaRodzaju::Podatku:
        return rodzaj == RodzajPrzelewu::Podatek;
    case DlaRodzaju::Kazdego:
        break;
    }
    return true;
}

// Returns null for KWOTA and DATAP, whose variant holds a Kwota or QDate pointer.
QString TTransfer::*CzlonekTekstu(const KolumnaPrzelewu& kolumna) {
    const auto* czlonek = std::get_if<QString TTransfer::*>(&kolumna.czlonek);
    return czlonek != nullptr ? *czlonek : nullptr;
}

} // namespace kw
