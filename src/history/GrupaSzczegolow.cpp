#include "history/GrupaSzczegolow.h"

#include "przelew/TTransfer.h"

namespace kw {

GrupaSzczegolow GrupaRekordu(const QString& typWydruku, const QString& kodFormularza) {
    const QString rodzaj = typWydruku.toUpper();
    if (rodzaj == RodzajPrzelewu::ZUS)
        return GrupaSzczegolow::ZUS;
    if (rodzaj == RodzajPrzelewu::Podatek)
        return GrupaSzczegolow::Podatek;
    // Only a record whose kind says nothing else was taken for a ZUS one by its form code.
    if (rodzaj != RodzajPrzelewu::Ogolny && kodFormularza.left(1).toUpper() == QLatin1String("Z"))
        return GrupaSzczegolow::ZUS;
    return GrupaSzczegolow::Ogolny;
}

} // namespace kw
