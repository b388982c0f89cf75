/*
 * Brings the history table to newer column layouts at start. Each public step reads the history's
 * layout and does nothing when it already has enough columns or cannot be read. Otherwise it
 * warns, shows the hourglass and hands PrzebudujTabele the tables to rebuild beside their side
 * files. Step D also rebuilds the batch and package tables and deletes the ZUS*.wzo templates from
 * the program folder.
 */
#include "przelew/tabele/KonwersjeHistorii.h"

#include "platform/KursorKlepsydry.h"
#include "przelew/tabele/KomunikatyTabel.h"
#include "przelew/tabele/PlikiTabel.h"
#include "przelew/tabele/PrzebudowaTabel.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QDir>

namespace kw {
namespace {

const QString BladKopiiHistorii = QStringLiteral("Bład konwersji pliku Histoper.dbf");

// A layout that cannot be read counts as not shorter, so a missing history is left alone.
bool historiaKrotszaNiz(const Foldery& foldery, std::size_t kolumn) {
    const auto uklad = UkladTabeli(foldery.dane, PlikTabeli::Historia);
    return uklad && uklad->size() < kolumn;
}

// The history rebuild shared by steps D and E, both using the side file histope_.dbf.
PrzebudowaTabeli przebudowaHistorii(const Foldery& foldery) {
    return {foldery.dane, PlikTabeli::Historia, QStringLiteral("histope_.dbf"),
            {},           BladKopiiHistorii,    BladKonwersji::Historia};
}

void usunStareWzoryZUS(const QString& folderProgramu) {
    QDir folder(folderProgramu);
    // Only files directly in the program folder match; a failed remove is ignored.
    for (const QString& wzor : folder.entryList({QStringLiteral("ZUS*.wzo")}, QDir::Files))
        folder.remove(wzor);
}

} // namespace

void KonwersjaHistoriiD(const Foldery& foldery, Pytania& pytania, Postep& postep) {
    if (!historiaKrotszaNiz(foldery, 29))
        return;
    PokazModyfikacjeDanych(
        pytania,
        QStringLiteral(
            "Modyfikacja zbioru historii operacji może potrwać nawet kilkadziesiąt sekund"));
    KursorKlepsydry klepsydra;
    PrzebudujTabele(foldery,
                    {przebudowaHistorii(foldery),
                     {foldery.dane,
                      PlikTabeli::Zbiorowka,
                      QStringLiteral("zbiorow_.dbf"),
                      {},
                      QStringLiteral("Bład konwersji pliku Zbiorowk.dbf"),
                      QStringLiteral("Konwersja zbioru Zbiorówki przebiegła niepomyślnie !")}},
                    pytania, postep);
    // The package rebuild runs as a separate call after the history and batch, and passes
    // SchematPaczki().plikWzorcowy where the other rebuilds leave that field empty.
    PrzebudujTabele(
        foldery,
        {{foldery.dane, PlikTabeli::Paczka, QStringLiteral("paczka_.dbf"),
          SchematPaczki().plikWzorcowy, QStringLiteral("Bład konwersji pliku Paczka2.dbf"),
          QStringLiteral("Konwersja zbioru Paczka2.dbf przebiegła niepomyślnie !")}},
        pytania, postep);
    usunStareWzoryZUS(foldery.program);
}

void KonwersjaHistoriiE(const Foldery& foldery, Pytania& pytania, Postep& postep) {
    if (!historiaKrotszaNiz(foldery, 30))
        return;
    PokazModyfikacjeDanych(pytania,
                           QStringLiteral("Modyfikacja zbioru historii. Prosimy o cierpliwość, "
                                          "operacja może potrwać nawet kilka minut"));
    KursorKlepsydry klepsydra;
    PrzebudujTabele(foldery, {przebudowaHistorii(foldery)}, pytania, postep);
}

} // namespace kw
