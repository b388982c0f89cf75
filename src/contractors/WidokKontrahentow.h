#pragma once

#include "dbf/Table.h"

#include <QChar>
#include <QString>

namespace kw {

// The role filter of the register: the logical column a row must have set, or empty for all.
namespace RolaKontrahenta {
inline const QString Wszyscy;
inline const QString Dluznik = QStringLiteral("DLUZNIK");
inline const QString Wierzyciel = QStringLiteral("WIERZYCIEL");
} // namespace RolaKontrahenta

// "A" all, "D" payers, "W" payees; any other letter shows all.
QString RolaZRodzaju(QChar rodzaj);

// Shows only the rows of the role and, when the group code is not blank, of that group. The
// code is compared untrimmed and enters the filter as a literal, whatever characters it holds.
void ZastosujFiltrKontrahentow(dbf::Table& tabela, const QString& rola, const QString& kodGrupy);

// The tag the register sorts by: names or remarks.
std::string TagSortowania(bool wgNazw);

// The register sorts and seeks case-blind: the tags of names and remarks the reorganisation
// makes are created when the index lacks them or keeps the names as typed.
void PrzygotujIndeksyRejestru(dbf::Table& tabela);

} // namespace kw
