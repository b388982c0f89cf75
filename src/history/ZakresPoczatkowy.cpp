/*
 * Works out the window's first deletion range from the DATA of the first and last records in the
 * table's current order.
 */
#include "history/ZakresPoczatkowy.h"

#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

constexpr int kDniRoku = 365;

} // namespace

StanHistorii StanPoOtwarciu(dbf::Table& historia) {
    StanHistorii stan;
    historia.First();
    if (historia.IsEmpty())
        return stan;
    stan.DataUsuwaniaOD = CzytajDate(historia, "DATA");
    historia.Last();
    // With the newest record on day N, the end becomes N minus 365 days; if that falls before the
    // start, both ends meet on the start.
    stan.DataUsuwaniaDO = CzytajDate(historia, "DATA").addDays(-kDniRoku);
    if (!stan.DataUsuwaniaDO.isValid() || stan.DataUsuwaniaOD > stan.DataUsuwaniaDO)
        stan.DataUsuwaniaDO = stan.DataUsuwaniaOD;
    return stan;
}

} // namespace kw
