/*
 * Picks the identifier by kind. "WZP" uses the tax members, cutting "N - NIP" to "N"; every other
 * kind uses the ZUS ones.
 */
#include "przelew/TTransfer.h"

namespace kw {

QString TTransfer::TYP_IDENTD() const {
    if (TYP_WYDRUK == RodzajPrzelewu::Podatek)
        return TYP_IDENTD_PODAT.left(1);
    return TYP_IDENTD_ZUS;
}

QString TTransfer::IDENTYFIKD() const {
    return TYP_WYDRUK == RodzajPrzelewu::Podatek ? IDENTYFIKD_PODAT : IDENTYFIKD_ZUS;
}

} // namespace kw
