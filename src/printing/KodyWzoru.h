#pragma once

#include "printing/Canvas.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kw {

// Shared by the transfer and the list interpreters: the codes and unit rules of the template
// languages.

// Pixels far outside any page are held at a bound, so absurd template values cannot overflow.
int OgraniczPiksele(std::int64_t v);
// Template units (1/600 inch) in pixels at this resolution, halves to even.
int JednostkiNaPiksele(std::int64_t v, int rozdzielczosc);
int MilimetryNaPiksele(int mm, int rozdzielczosc);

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
