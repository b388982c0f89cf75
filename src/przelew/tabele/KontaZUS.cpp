/*
 * Holds the fixed ZUS account lists as function-local statics. Each is built on its first call and
 * returned by reference, so a caller may keep the reference for the rest of the run.
 */
#include "przelew/tabele/KontaZUS.h"

namespace kw {

const std::vector<KontoZUS>& KontaZUS() {
    static const std::vector<KontoZUS> konta{
        {QStringLiteral("ubezpieczenia społeczne"), QStringLiteral("83101010230000261395100000")},
        {QStringLiteral("ubezpieczenie zdrowotne"), QStringLiteral("78101010230000261395200000")},
        {QStringLiteral("FP i FGŚP"), QStringLiteral("73101010230000261395300000")},
        {QStringLiteral("FEP"), KontoZUSFEP},
    };
    return konta;
}

const std::vector<ZamianaKontaZUS>& ZamianyKontZUS() {
    // Each old text maps to the NRB at the same position in KontaZUS; FEP has no old form here.
    static const std::vector<ZamianaKontaZUS> zamiany{
        {QStringLiteral("10101023-26-139-51"), QStringLiteral("83101010230000261395100000")},
        {QStringLiteral("10101023-26-139-52"), QStringLiteral("78101010230000261395200000")},
        {QStringLiteral("10101023-26-139-53"), QStringLiteral("73101010230000261395300000")},
    };
    return zamiany;
}

} // namespace kw
