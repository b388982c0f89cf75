/*
 * Narrows the history to a date range and restores the table afterwards: UstawFiltrZakresu sets
 * the filter, and ZakresHistorii records the filter, its parameters, the index and the row before
 * setting it, then puts them back in its destructor.
 */
#include "history/ZakresHistorii.h"

namespace kw {
namespace {

std::string Dtos(const QDate& data) {
    return data.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

} // namespace

void UstawFiltrZakresu(dbf::Table& historia, const QDate& od, const QDate& do_) {
    // DTOS turns DATA into "yyyyMMdd" text, which sorts like the date, so two string comparisons
    // bound the range.
    historia.Query("(DTOS(DATA) >= ?) .and. (DTOS(DATA) <= ?)", {Dtos(od), Dtos(do_)});
}

ZakresHistorii::ZakresHistorii(dbf::Table& historia, const QDate& od, const QDate& do_,
                               PoZakresie po)
    : historia_(historia), po_(po), filtr_(historia.Filter()),
      parametry_(historia.FilterParameters()), indeks_(historia.IndexName()),
      wiersz_(historia.RecNo()) {
    UstawFiltrZakresu(historia, od, do_);
}

ZakresHistorii::~ZakresHistorii() {
    try {
        historia_.Query(filtr_, parametry_);
        if (historia_.IndexName() != indeks_)
            historia_.IndexName(indeks_);
        // A saved row of 0 means there was no current row, so the table goes to its last row
        // instead.
        if (po_ == PoZakresie::DoWiersza && wiersz_ != 0)
            historia_.Go(wiersz_);
        else
            historia_.Last();
    } catch (const dbf::Error&) {
        // A table that fails here failed the walk too; that error is the one reported.
    }
}

} // namespace kw
