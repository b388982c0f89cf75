/*
 * Entry point of the history export. With no current row it does nothing. Otherwise it writes
 * either a text file chosen by the user, or a spreadsheet copy through ArkuszEksportu, whose
 * callback runs the sheet export. ostatniPlik carries the last chosen file between calls.
 */
#include "history/EksportZapisow.h"

#include "history/ArkuszHistorii.h"
#include "history/EksportTekstowy.h"
#include "platform/KursorKlepsydry.h"
#include "platform/Pytania.h"
#include "przelew/Srodowisko.h"
#include "przelew/tabele/ArkuszEksportu.h"
#include "przelew/tabele/KopiaWzoru.h"

namespace kw {
namespace {

bool ZapiszTekstowo(dbf::Table& historia, const WyborZapisow& wybor, const QString& plik,
                    Pytania& pytania) {
    if (!wybor.pojedynczy)
        pytania.Pokaz({wybor.od.toString(FormatDaty), QStringLiteral("Kwitarka"), Ikona::Brak});
    KursorKlepsydry klepsydra;
    // The hourglass lasts until the write returns.
    return wybor.pojedynczy ? ZapiszZapisTekstowo(historia, plik)
                            : ZapiszZakresTekstowo(historia, wybor.od, wybor.do_, plik).has_value();
}

bool EksportujTekstowo(dbf::Table& historia, const WyborZapisow& wybor, QString& ostatniPlik,
                       Pytania& pytania) {
    const QString plik = WybierzPlikZapisu(QStringLiteral("Zapis do pliku informacji o przelewach"),
                                           QStringLiteral("plik tekstowy (*.txt)"),
                                           QStringLiteral("historia.txt"), ostatniPlik, pytania);
    if (plik.isEmpty())
        return false;
    // The chosen path is remembered even if writing then fails.
    ostatniPlik = plik;
    if (ZapiszTekstowo(historia, wybor, plik, pytania))
        return true;
    // A failed write shows BladEksportu's message and returns false.
    pytania.Pokaz(
        {QString::fromUtf8(BladEksportu().what()), QStringLiteral("Kwitarka"), Ikona::Brak});
    return false;
}

} // namespace

bool EksportujZapisy(dbf::Table& historia, const WyborZapisow& wybor, bool doArkusza,
                     const QString& folderProgramu, QString& ostatniPlik, Pytania& pytania) {
    if (historia.RecNo() == 0)
        return false;
    if (!doArkusza)
        return EksportujTekstowo(historia, wybor, ostatniPlik, pytania);
    const ArkuszEksportu eksport{
        QStringLiteral("Historii"), QStringLiteral("historia.dbf"), [&](const QString& plik) {
            // The returned row count is not used here.
            EksportujHistorieDoArkusza(historia, wybor, folderProgramu, plik);
        }};
    return EksportujDoArkusza(eksport, ostatniPlik, pytania);
}

} // namespace kw
