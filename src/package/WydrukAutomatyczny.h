#pragma once

#include "dbf/Table.h"
#include "package/WydrukPaczki.h"
#include "platform/Pytania.h"
#include "przelew/TTransfer.h"
#include "przelew/Ustawienia.h"

namespace kw {

class Drukarka;

// The template of a package row's kind, upper-cased, blank for the general one; empty when the
// kind has none.
QString WzorRodzaju(const Ustawienia& ustawienia, const QString& rodzaj);

// Prints every marked row of the package with the template of its kind and asks nothing: no
// history, no batch. A row whose template is missing or whose print failed is named through
// `pytania` and left marked; with OdznaczajWydrukowane a printed row is unmarked.
WynikPaczki DrukujPaczkeAutomatycznie(dbf::Table& paczka, const TTransfer& naEkranie,
                                      const Ustawienia& ustawienia, const QString& plikKonfiguracji,
                                      Drukarka& drukarka, Pytania& pytania);

} // namespace kw
