#pragma once

#include "przelew/TTransfer.h"

#include <QByteArray>
#include <map>
#include <string>
#include <vector>

namespace kw::test {

// Two accounts that pass the NRB check.
QString KontoDluznika();
QString KontoWierzyciela();
// A filled general transfer of 1234,56 zł.
TTransfer PrzykladowyPrzelew();
// The same transfer of the kind, carrying both ZUS and tax data.
TTransfer PrzelewZDanymiZUSIPodatku(const QString& rodzaj);

using Wiersz = std::map<std::string, QString>;

// One line of a package file (Windows-1250, CR LF): a transfer of 12,50 zł dated 15 January
// 2025 that passes the checks before printing, of the kind, marked or not.
QByteArray LiniaPaczki(const QString& platnik, const QString& wierzyciel, const QString& rodzaj,
                       bool zaznaczony);
// Every row of a table of the data folder, in physical order, each column as text.
std::vector<Wiersz> Wiersze(const QString& folderDanych, const QString& plik);

} // namespace kw::test
