/*
 * Keeps most-recent-first title lists in memory and in files, and forms the ZUS declaration month.
 */
#include "przelew/ListyTytulow.h"

#include "platform/TextFile.h"
#include "przelew/zasady/Znaki.h"

namespace kw {

QStringList DodajTytulDoListy(QStringList lista, const QString& tytul, int najwiecej) {
    // An empty title, or one already in the list, leaves the order as it is.
    if (!tytul.isEmpty() && !lista.contains(tytul, Qt::CaseSensitive))
        lista.prepend(tytul);
    // A negative najwiecej means no limit; zero empties the list.
    if (najwiecej >= 0 && lista.size() > najwiecej)
        lista.resize(najwiecej);
    return lista;
}

bool ZapamietajTytulWPliku(const QString& sciezka, const QString& tytul, int najwiecej) {
    const QStringList lista = CzytajLinie(sciezka).value_or(QStringList());
    return ZapiszLinie(sciezka, DodajTytulDoListy(lista, tytul, najwiecej));
}

QString PoprzedniMiesiac(const QDate& data) {
    const QDate poprzedni = data.addMonths(-1);
    // January gives December of the year before, because addMonths crosses the year.
    return UzupelnijZerami(poprzedni.month(), 2) + UzupelnijZerami(poprzedni.year(), 4);
}

} // namespace kw
