/*
 * Deletes history rows one at a time or by date range, each after a yes/no question. UsunZapisy
 * asks, PoliczZakres supplies the count for the range question, and UsunZakres deletes under a
 * ZakresHistorii so that the user's filter and order come back afterwards. Each deletion ends with
 * Commit.
 */
#include "history/UsuwanieZapisow.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Pytania.h"
#include "przelew/Srodowisko.h"

namespace kw {
namespace {

const QString Tytul = QStringLiteral("USUWANIE ZAPISÓW");

bool Potwierdz(const QString& tekst, Pytania& pytania) {
    // No is given as the default answer, so only an explicit Yes deletes.
    return pytania.Pokaz({tekst, Tytul, Ikona::Pytanie, Przyciski::TakNie, Odpowiedz::Nie}) ==
           Odpowiedz::Tak;
}

QString PytanieOZakres(const WyborZapisow& w, std::uint32_t zapisow) {
    return QStringLiteral("Czy na pewno usunąć wszystkie zapisy z okresu\nod %1 do %2 ?\n\n"
                          "Liczba zapisów do usunięcia: %3")
        .arg(w.od.toString(FormatDaty), w.do_.toString(FormatDaty))
        .arg(zapisow);
}

} // namespace

std::uint32_t PoliczZakres(dbf::Table& historia, const QDate& od, const QDate& do_) {
    // The range object lives until the function ends, so Count sees the range filter; the
    // destructor then restores the filter and the row.
    ZakresHistorii zakres(historia, od, do_);
    return historia.Count();
}

std::uint32_t UsunZakres(dbf::Table& historia, const QDate& od, const QDate& do_) {
    KursorKlepsydry klepsydra;
    std::uint32_t usunietych = 0;
    {
        // NaKoniec puts the table on its last row afterwards, because the row that was current may
        // be among those deleted.
        ZakresHistorii zakres(historia, od, do_, PoZakresie::NaKoniec);
        // Delete moves on to the next admitted row.
        for (historia.First(); !historia.Eof(); ++usunietych)
            historia.Delete();
    }
    historia.Commit();
    return usunietych;
}

bool UsunZapisy(dbf::Table& historia, const WyborZapisow& wybor, Pytania& pytania) {
    // RecNo 0 means there is no current row, so there is nothing to delete.
    if (historia.RecNo() == 0)
        return false;
    if (wybor.pojedynczy) {
        if (!Potwierdz(QStringLiteral("Czy na pewno ?"), pytania))
            return false;
        historia.Delete();
        historia.Commit();
        return true;
    }
    if (!Potwierdz(PytanieOZakres(wybor, PoliczZakres(historia, wybor.od, wybor.do_)), pytania))
        return false;
    const std::uint32_t usunietych = UsunZakres(historia, wybor.od, wybor.do_);
    pytania.Pokaz({QStringLiteral("Liczba usuniętych zapisów: %1").arg(usunietych),
                   QStringLiteral("USUNIĘTO ZAPISY"), Ikona::Informacja});
    // A confirmed range that held no rows reports zero and returns false.
    return usunietych > 0;
}

} // namespace kw
