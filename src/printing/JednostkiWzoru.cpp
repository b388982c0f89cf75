/*
 * Converts template units (1/600 inch) and millimetres to pixels, rounding once after multiplying
 * and clamping to ±2^30.
 */
#include "printing/JednostkiWzoru.h"

#include "przelew/zasady/Kwota.h"

#include <algorithm>

namespace kw {
namespace {

constexpr std::int64_t GranicaPikseli = 1 << 30;
constexpr std::int64_t JednostekNaCal = 600;
constexpr std::int64_t DziesiatychMilimetraNaCal = 254;

} // namespace

int OgraniczPiksele(std::int64_t v) {
    return static_cast<int>(std::clamp(v, -GranicaPikseli, GranicaPikseli));
}

// 300 units at 300 dpi: 90000/600 = 150 px.
int JednostkiNaPiksele(std::int64_t jednostki, int rozdzielczosc) {
    return OgraniczPiksele(ZaokraglijPolowyDoParzystej(jednostki * rozdzielczosc, JednostekNaCal));
}

int MilimetryNaPiksele(int mm, int rozdzielczosc) {
    // 5 mm at 600 dpi: 5*600*10/254 = 118.1, so 118 px.
    return OgraniczPiksele(ZaokraglijPolowyDoParzystej(std::int64_t{mm} * rozdzielczosc * 10,
                                                       DziesiatychMilimetraNaCal));
}

} // namespace kw
