/*
 * Holds the commands behind the two ZIP buttons. Each asks for a file with a zip filter, runs the
 * backup or the restore, and reports either the file count or the BladKopii message. Cancelling
 * the file choice, or the restore confirmation, ends the command without doing anything.
 */
#include "archiver/PoleceniaZip.h"

#include "archiver/BladKopii.h"
#include "archiver/OdtworzenieDanych.h"
#include "archiver/ZapisKopiiZip.h"
#include "platform/KursorKlepsydry.h"
#include "przelew/tabele/Foldery.h"

#include <functional>

namespace kw {
namespace {

const QString FiltrZip = QStringLiteral("Archiwum ZIP (*.zip)");

QString wybierz(Pytania& pytania, const QString& rodzaj, const QString& tytul,
                const QString& katalog) {
    return pytania.WybierzPlik({rodzaj, tytul, katalog, {FiltrZip}}).sciezka;
}

// Runs a backup or a restore under the hourglass, then tells how it went.
void wykonaj(Pytania& pytania, const std::function<int()>& dzialanie,
             const std::function<QString(int)>& opis) {
    int pliki;
    // The hourglass lives inside the try block, so it is gone before the error or information
    // message appears. Only BladKopii is caught; any other exception passes to the caller.
    try {
        const KursorKlepsydry klepsydra;
        pliki = dzialanie();
    } catch (const BladKopii& blad) {
        pytania.Blad(blad);
        return;
    }
    // Reached only on success, so pliki has been set.
    pytania.Informacja(opis(pliki));
}

} // namespace

QString OpisKopiiZip(const QString& plikZip, int pliki) {
    return QStringLiteral("Zapisano kopię danych w pliku %1 (plików: %2).").arg(plikZip).arg(pliki);
}

QString OpisOdtworzenia(const QString& plikZip, int pliki) {
    return QStringLiteral("Odtworzono dane z pliku %1 (plików: %2).").arg(plikZip).arg(pliki);
}

void KopiaDoPlikuZip(const QString& folderProgramu, const QString& folder, const QDate& dzien,
                     Pytania& pytania, Postep& postep) {
    const QString plik =
        wybierz(pytania, QStringLiteral("save"), QStringLiteral("Kopia do pliku ZIP"),
                folder + QLatin1Char('/') + NazwaKopiiZip(dzien));
    // An empty path means the user cancelled the dialog.
    if (plik.isEmpty())
        return;
    wykonaj(
        pytania, [&] { return ZapiszKopieZip(UstalFoldery(folderProgramu).dane, plik, postep); },
        [&](int pliki) { return OpisKopiiZip(plik, pliki); });
}

void OdtworzZPlikuZip(const QString& folderProgramu, const QString& folder, Pytania& pytania,
                      Postep& postep) {
    const QString plik =
        wybierz(pytania, QStringLiteral("open"), QStringLiteral("Odtwórz z pliku ZIP"), folder);
    // Nothing happens unless a file is chosen and the replacement is confirmed.
    if (plik.isEmpty() ||
        !pytania.Zapytaj(QStringLiteral("Dane programu KWITARKA zostaną zastąpione danymi z "
                                        "pliku %1. Czy na pewno odtworzyć dane ?")
                             .arg(plik)))
        return;
    wykonaj(
        pytania, [&] { return OdtworzDaneZZip(plik, folderProgramu, postep); },
        [&](int pliki) { return OpisOdtworzenia(plik, pliki); });
}

} // namespace kw
