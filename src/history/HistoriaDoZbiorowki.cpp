/*
 * Turns the current history record into a batch row and, after a currency check and the user's
 * consent, appends it to the batch table. RekordZHistorii builds the row and
 * DodajDoZbiorowkiZHistorii decides whether to write it.
 */
#include "history/HistoriaDoZbiorowki.h"

#include "platform/Pytania.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/zasady/Teksty.h"

namespace kw {

RekordZbiorowki RekordZHistorii(const dbf::Table& historia, const QDate& dzis) {
    RekordZbiorowki r = CzytajRekord(historia);
    // The pointer list lets one loop convert all four name columns in place.
    for (QString* nazwa : {&r.NAZWAD1, &r.NAZWAD2, &r.NAZWAW1, &r.NAZWAW2})
        *nazwa = ApostrofyNaCudzyslow(*nazwa);
    r.RODZAJ = QStringLiteral("ZB");
    r.DATA = r.DATAP = dzis.toString(QStringLiteral("yyyyMMdd"));
    return r;
}

bool DodajDoZbiorowkiZHistorii(const dbf::Table& historia, const QString& folderDanych,
                               Pytania& pytania, const QDate& dzis) {
    const QString waluta = CzytajTekst(historia, "WALUTA");
    // An empty currency passes as PLN; any other code is refused before the user is asked
    // anything.
    if (!waluta.isEmpty() && waluta != QLatin1String("PLN")) {
        pytania.Blad(QStringLiteral("Przepraszamy, w bieżącej wersji do zbiorówki można dodawać "
                                    "tylko przelewy w PLN"));
        return false;
    }
    if (!pytania.Zapytaj(QStringLiteral("Czy chcesz dodać do zbiorówki przelew dla\r\n") +
                             CzytajTekst(historia, "NAZWAW1"),
                         QStringLiteral("Dodawanie do zbiorówki")))
        return false;
    // The row is built from the record that is current once the user has answered.
    const RekordZbiorowki rekord = RekordZHistorii(historia, dzis);
    dbf::Table zbiorowka;
    // The batch table is opened only after the user agrees, so a refusal touches no file.
    OtworzTabele(zbiorowka, folderDanych, PlikTabeli::Zbiorowka);
    DopiszRekord(zbiorowka, rekord);
    return true;
}

} // namespace kw
