/*
 * Searches a table for a text by turning each row into one capitalised string and looking for the
 * capitalised search text in it. The search keeps its place in the table's own cursor and advances
 * a slice at a time through Krok. A hit leaves the cursor on that row, while a miss, a read error
 * or Przerwij returns it to the row current at construction.
 */
#include "contractors/SzukanieWTabeli.h"

#include "platform/Cp1250.h"
#include "przelew/Srodowisko.h"

#include <QDate>

namespace kw {
namespace {

std::string liczba(const dbf::Table& tabela, std::string_view pole) {
    // Up to 15 significant digits with a comma as the decimal mark, so 1234.5 reads "1234,5".
    return QString::number(tabela.GetNumber(pole), 'g', 15)
        .replace(QLatin1Char('.'), QLatin1Char(','))
        .toStdString();
}

std::string dataDnia(const dbf::Table& tabela, std::string_view pole) {
    const dbf::Date d = tabela.GetDate(pole);
    // An empty date gives no text rather than an invalid date.
    if (d.empty())
        return {};
    return QDate(d.year, d.month, d.day).toString(FormatDaty).toStdString();
}

std::string wartosc(const dbf::Table& tabela, const dbf::Field& pole) {
    switch (pole.type) {
    case 'N':
    case 'F':
        return liczba(tabela, pole.name);
    case 'L':
        return tabela.GetLogical(pole.name) ? "True" : "False";
    case 'D':
        return dataDnia(tabela, pole.name);
    default:
        return tabela.GetText(pole.name);
    }
}

} // namespace

std::string TekstWierszaWielkimi(const dbf::Table& tabela) {
    std::string tekst;
    for (const dbf::Field& pole : tabela.Fields()) {
        tekst += ' ';
        tekst += wartosc(tabela, pole);
    }
    // Capitalised after joining, in the same way as the search text, so the match ignores letter
    // case.
    return dbf::Upper(tekst);
}

// The row count is taken once, up front, for showing progress against Zbadane.
SzukanieWTabeli::SzukanieWTabeli(dbf::Table& tabela, const QString& szukany, bool odPoczatku)
    : tabela_(tabela), szukany_(dbf::Upper(toCp1250(szukany).toStdString())),
      poczatkowy_(tabela.RecNo()), pierwszy_(true), odPoczatku_(odPoczatku),
      wszystkie_(tabela.Count()) {
    // An empty search text ends at once as not found, so Krok examines nothing.
    if (szukany_.empty())
        zakoncz(Stan::NieZnaleziono);
}

SzukanieWTabeli::Stan SzukanieWTabeli::Krok(int wierszy) {
    try {
        // Stops early as soon as a row matches or the table runs out.
        for (int i = 0; i < wierszy && stan_ == Stan::Trwa; ++i)
            zbadajNastepny();
    } catch (...) {
        // Returns to the starting row before the error propagates.
        zakoncz(Stan::NieZnaleziono);
        throw;
    }
    return stan_;
}

void SzukanieWTabeli::zbadajNastepny() {
    // Only the very first step may jump to the first row; every later step, and a search not from
    // the start, goes on from the current row.
    if (pierwszy_ && odPoczatku_)
        tabela_.First();
    else
        tabela_.Next();
    pierwszy_ = false;
    // A record number of 0 is treated like the end of the table.
    if (tabela_.Eof() || tabela_.RecNo() == 0)
        return zakoncz(Stan::NieZnaleziono);
    ++zbadane_;
    if (TekstWierszaWielkimi(tabela_).find(szukany_) != std::string::npos)
        stan_ = Stan::Znaleziono;
}

void SzukanieWTabeli::Przerwij() {
    if (stan_ == Stan::Trwa)
        zakoncz(Stan::NieZnaleziono);
}

void SzukanieWTabeli::zakoncz(Stan stan) {
    stan_ = stan;
    if (stan == Stan::NieZnaleziono && poczatkowy_ != 0)
        tabela_.Go(poczatkowy_);
}

} // namespace kw
