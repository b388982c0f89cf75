#pragma once

#include "printing/Canvas.h"
#include "printing/JednostkiWzoru.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kw {

// Shared by the transfer and the list interpreters: the codes and unit rules of the template
// languages.

// "CLR" (no line) is known only where `znaClr` says so.
std::optional<StylLinii> StylZKodu(const QString& kod, bool znaClr);
std::optional<QString> NazwaCzcionki(const QString& kod);
void UstawStylCzcionki(Czcionka& c, const QString& kod);

// A leading double quote makes the field a literal.
bool CzyLiteral(const QString& pole);
QString TrescLiteralu(const QString& pole);

// Clip box from `rog1` up to `rog2`, which lies just outside.
QRect RamkaDo(QPoint rog1, QPoint rog2);

} // namespace kw
