#pragma once

#include "dbf/Table.h"

#include <QDate>
#include <cstdint>
#include <string>
#include <vector>

namespace kw {

// The rows a command of the history acts on: the current one, or those written in the range.
struct WyborZapisow {
    bool pojedynczy = true;
    QDate od, do_;
};

// Leaves visible the history rows written from `od` to `do_`, both days included (DATA
// compared as "yyyymmdd"); an index on DATA narrows it. "Od" after "do" leaves nothing.
void UstawFiltrZakresu(dbf::Table& historia, const QDate& od, const QDate& do_);

// Where the window's table goes once a walk over a range ends.
enum class PoZakresie { DoWiersza, NaKoniec };

// A walk over a range of the window's table: the range filter is on while it lives; then the
// user's own filter (with its literals), the index order and the row come back, however the
// walk ends.
class ZakresHistorii {
public:
    ZakresHistorii(dbf::Table& historia, const QDate& od, const QDate& do_,
                   PoZakresie po = PoZakresie::DoWiersza);
    ~ZakresHistorii();
    ZakresHistorii(const ZakresHistorii&) = delete;
    ZakresHistorii& operator=(const ZakresHistorii&) = delete;

private:
    dbf::Table& historia_;
    PoZakresie po_;
    std::string filtr_;
    std::vector<std::string> parametry_;
    std::string indeks_;
    std::uint32_t wiersz_;
};

} // namespace kw
