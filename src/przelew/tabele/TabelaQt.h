#pragma once

#include "dbf/Table.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kw {

// The engine keeps texts as Windows-1250 bytes and paths as local 8-bit names; these are the
// only places that translate them.
std::string NazwaLokalna(const QString& sciezka);
void OtworzTabele(dbf::Table& tabela, const QString& folder, const QString& plik,
                  dbf::OpenMode tryb = {});
QString CzytajTekst(const dbf::Table& tabela, std::string_view pole);
// An invalid date for an empty one.
QDate CzytajDate(const dbf::Table& tabela, std::string_view pole);
void PiszTekst(dbf::Table& tabela, std::string_view pole, const QString& wartosc);

// A second handle on the file `tabela` has open, read-only, so that rows can be read by number
// without moving the first one's cursor. Opened once; later calls leave it as it is.
void OtworzCzytnik(dbf::Table& czytnik, const dbf::Table& tabela);

// The columns of a table, or nothing when the file does not exist.
std::optional<dbf::Schema> UkladTabeli(const QString& folder, const QString& plik);

} // namespace kw
