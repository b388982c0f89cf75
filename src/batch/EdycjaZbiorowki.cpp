/*
 * Writes single batch rows through the dbf::Table edit cycle: Append or Edit, set the fields, then
 * Post and Commit through zapiszWiersz. RODZAJ holds the monitoring flag, "zb" for monitored and
 * "ZB" for not.
 */
#include "batch/EdycjaZbiorowki.h"

#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

const QString Monitorowany = QStringLiteral("zb");
const QString Niemonitorowany = QStringLiteral("ZB");

dbf::Date dataTabeli(QDate d) {
    return {d.year(), d.month(), d.day()};
}

// A failed Post is cancelled before the error goes on, so the pending append or edit is dropped.
// Commit runs only after a successful Post.
void zapiszWiersz(dbf::Table& tabela) {
    try {
        tabela.Post();
    } catch (...) {
        tabela.Cancel();
        throw;
    }
    tabela.Commit();
}

} // namespace

void DodajKwote(dbf::Table& tabela, const QString& nazwa, Kwota kwota, const TTransfer& platnik,
                QDate dzis) {
    tabela.Append();
    PiszTekst(tabela, "NAZWAW1", nazwa);
    PiszTekst(tabela, "NAZWAD1", platnik.NAZWAD1);
    PiszTekst(tabela, "NAZWAD2", platnik.NAZWAD2);
    PiszTekst(tabela, "ADRESD", platnik.ADRESD);
    PiszTekst(tabela, "BANKD", platnik.BANKD);
    PiszTekst(tabela, "KONTOD", platnik.KONTOD);
    // Stored as a scaled integer of ten-thousandths with 4 decimals, e.g. 12,50 is written as
    // 125000.
    tabela.SetScaled("KWOTA", kwota.dziesieciotysieczne(), 4);
    PiszTekst(tabela, "RODZAJ", Niemonitorowany);
    tabela.SetDate("DATA", dataTabeli(dzis));
    tabela.SetDate("DATAP", dataTabeli(dzis));
    zapiszWiersz(tabela);
}

bool KorygujDate(dbf::Table& tabela, const ZapytanieDoZbiorowki& zapytaj, QDate dzis) {
    const QDate zapisany =
        QDate::fromString(CzytajTekst(tabela, "DATAP"), QStringLiteral("yyyyMMdd"));
    // A DATAP that reads back empty or not as yyyyMMdd falls back to today.
    QDate termin = zapisany.isValid() ? zapisany : dzis;
    bool monitoruj = CzytajTekst(tabela, "RODZAJ") == Monitorowany;
    if (!zapytaj(QStringLiteral("P"), CzytajTekst(tabela, "NAZWAW1"), monitoruj, termin))
        return false;
    tabela.Edit();
    tabela.SetDate("DATAP", dataTabeli(termin));
    PiszTekst(tabela, "RODZAJ", monitoruj ? Monitorowany : Niemonitorowany);
    zapiszWiersz(tabela);
    return true;
}

} // namespace kw
