/*
 * Each descriptor is a function-local static built on the first call, so the returned references
 * stay valid while the program runs.
 */
#include "dictionaries/RodzajSlownika.h"

namespace kw {

const RodzajSlownika& SlownikTytulow() {
    static const RodzajSlownika r{
        PlikTabeli::Tytuly, {"TYTULEM", "TYTULEM1+TYTULEM2"}, {"TYTULEM1", "TYTULEM2"}};
    return r;
}

const RodzajSlownika& SlownikKlasyfikacji() {
    static const RodzajSlownika r{PlikTabeli::KlasBud, {"OPIS", "OPIS"}, {"OZNACZENIE", "OPIS"}};
    return r;
}

} // namespace kw
