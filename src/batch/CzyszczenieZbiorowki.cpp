/*
 * Empties the batch table only after the user says yes and only when the table opens exclusively;
 * any other table error passes on to the caller.
 */
#include "batch/CzyszczenieZbiorowki.h"

#include "dbf/Table.h"
#include "platform/Pytania.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {

bool WyczyscZbiorowke(const QString& folderDanych, Pytania& pytania) {
    if (!pytania.Zapytaj(QStringLiteral("Czy skasować CAŁĄ ZBIORÓWKĘ ?\r\n   (np. w celu "
                                        "utworzenia nowej)"),
                         QStringLiteral("Kasowanie całej zbiorówki")))
        return false;
    dbf::Table tabela;
    try {
        OtworzTabele(tabela, folderDanych, PlikTabeli::Zbiorowka, {.exclusive = true});
    } catch (const dbf::Error& blad) {
        // Only the in-use case becomes a message and a false result; a damaged or unreadable table
        // rethrows as dbf::Error.
        if (blad.kind() != dbf::ErrorKind::InUse)
            throw;
        pytania.Pokaz(
            {QStringLiteral("BŁĄD - Pozostali użytkownicy programu muszą opuścić KWITARKA"),
             QStringLiteral("Kwitarka"), Ikona::Brak});
        return false;
    }
    tabela.Zap();
    return true;
}

} // namespace kw
