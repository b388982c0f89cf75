#include "history/ZakresPoczatkowy.h"

namespace kw {
namespace {

QDate DataWiersza(const dbf::Table& historia) {
    const dbf::Date d = historia.GetDate("DATA");
    return d.empty() ? QDate() : QDate(d.year, d.month, d.day);
}

constexpr int kDniRoku = 365;

} // namespace

StanHistorii StanPoOtwarciu(dbf::Table& historia) {
    StanHistorii stan;
    historia.First();
    if (historia.IsEmpty())
        return stan;
    stan.DataUsuwaniaOD = DataWiersza(historia);
    historia.Last();
    stan.DataUsuwaniaDO = DataWiersza(historia).addDays(-kDniRoku);
    if (!stan.DataUsuwaniaDO.isValid() || stan.DataUsuwaniaOD > stan.DataUsuwaniaDO)
        stan.DataUsuwaniaDO = stan.DataUsuwaniaOD;
    return stan;
}

} // namespace kw
