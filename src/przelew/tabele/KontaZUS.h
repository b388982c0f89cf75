#pragma once

#include <QString>
#include <vector>

namespace kw {

// The accounts of ZUS carried by the blank contractor table.
struct KontoZUS {
    QString opis; // NAZWA2 of the contractor row
    QString konto;
};
const std::vector<KontoZUS>& KontaZUS();
inline const QString KontoZUSFEP = QStringLiteral("68101010230000261395400000");

// The old account texts of ZUS and the NRB numbers that replaced them.
struct ZamianaKontaZUS {
    QString stare;
    QString nowe;
};
const std::vector<ZamianaKontaZUS>& ZamianyKontZUS();

} // namespace kw
