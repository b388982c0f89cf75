#pragma once

#include "batch/DodanieDoZbiorowki.h"
#include "dbf/Table.h"

namespace kw {

// "Dodaj kwotę": a bare amount for the payee name, paid by the payer now in the main window; no
// payee account, no title, no kind. Dated today.
void DodajKwote(dbf::Table& tabela, const QString& nazwa, Kwota kwota, const TTransfer& platnik,
                QDate dzis);

// "Korekta daty" of the current record: the batch query in mode "P" with its required date
// (today when it has none) and its monitoring; true when the user changed them.
bool KorygujDate(dbf::Table& tabela, const ZapytanieDoZbiorowki& zapytaj, QDate dzis);

} // namespace kw
