#pragma once

#include "dbf/Table.h"

#include <QString>
#include <cstdint>

namespace kw {

// The text a row is searched in: for every column in the table's order, one space and the
// value as text (numbers as numbers, logical columns as "True" or "False", dates dd.MM.yyyy),
// in Windows-1250 capitals.
std::string TekstWierszaWielkimi(const dbf::Table& tabela);

// The full-text search of a list, done a slice of rows at a time so that the window stays
// responsive between slices and can be stopped. It goes in the order and within the filter
// of the table, from its first row or from the row after the current one.
class SzukanieWTabeli {
public:
    enum class Stan { Trwa, Znaleziono, NieZnaleziono };

    SzukanieWTabeli(dbf::Table& tabela, const QString& szukany, bool odPoczatku);

    // Examines at most `wierszy` more rows. A found row stays current; when the last row was
    // examined in vain, or a row cannot be read (kw::dbf::Error), the row current at the start
    // is current again.
    Stan Krok(int wierszy);
    // Stops the search and returns to the row current at the start.
    void Przerwij();

    Stan stan() const { return stan_; }
    std::uint32_t Zbadane() const { return zbadane_; }
    std::uint32_t Wszystkie() const { return wszystkie_; }

private:
    void zbadajNastepny();
    void zakoncz(Stan stan);

    dbf::Table& tabela_;
    std::string szukany_;
    std::uint32_t poczatkowy_;
    bool pierwszy_;
    bool odPoczatku_;
    Stan stan_ = Stan::Trwa;
    std::uint32_t zbadane_ = 0;
    std::uint32_t wszystkie_;
};

} // namespace kw
