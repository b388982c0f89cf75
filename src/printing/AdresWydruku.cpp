/*
 * Splits an address at the first comma into the street and the rest. It then cuts the postal code
 * parts and the town from the rest at fixed offsets around its first dash.
 */
#include "printing/AdresWydruku.h"

#include "printing/TekstyWydruku.h"

namespace kw {

AdresWydruku AdresWydruku::Rozbierz(const QString& adres) {
    AdresWydruku a;
    const qsizetype przecinek = adres.indexOf(QLatin1Char(','));
    if (przecinek >= 0)
        a.ulica = adres.left(przecinek);
    const QString reszta = przecinek >= 0 ? adres.mid(przecinek + 1) : adres;
    // d is the dash's index plus one, so 0 means there is no dash.
    const qsizetype d = reszta.indexOf(QLatin1Char('-')) + 1;
    if (d == 0)
        return a;
    a.kod1 = Wytnij(reszta, d - 2, 2);
    a.kod2 = Wytnij(reszta, d + 1, 3);
    a.miasto = Wytnij(reszta, d + 5);
    return a;
}

} // namespace kw
