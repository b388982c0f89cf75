/*
 * Runs a spreadsheet export. It asks a yes/no question explaining how to open the DBF in an office
 * suite, then shows a save dialog starting in the folder of the last export. It writes the file
 * under an hourglass cursor and opens the result. ostatniPlik is updated once a file is chosen and
 * before writing, so it is kept even when the export fails.
 */
#include "przelew/tabele/ArkuszEksportu.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Pomoc.h"
#include "platform/Pytania.h"
#include "przelew/tabele/KopiaWzoru.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace kw {
namespace {

bool Potwierdz(const QString& nazwaPliku, Pytania& pytania) {
    const QString pytanie = QStringLiteral("Czy wykonać eksport do arkusza kalkulacyjnego ?\n\n"
                                           "UWAGA: aby otworzyć dokument w Open Office należy\n"
                                           "PO wykonaniu eksportu uruchomić O.O. i użyć funkcji\n"
                                           "PLIK / OTWÓRZ (dBase) a po wybraniu pliku %1\n"
                                           "zaznaczyć - Europa Wschodnia (Windows-1250/WinLatin 2)")
                                .arg(nazwaPliku);
    return pytania.Pokaz({pytanie, QStringLiteral("Eksport pliku kontrahentów"), Ikona::Pytanie,
                          Przyciski::TakNie, Odpowiedz::Tak}) == Odpowiedz::Tak;
}

} // namespace

QString WybierzPlikZapisu(const QString& tytul, const QString& filtr, const QString& domyslnaNazwa,
                          const QString& ostatniPlik, Pytania& pytania) {
    // With no earlier file, the dialog starts in the user's Documents folder.
    const QString folder = ostatniPlik.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(ostatniPlik).absolutePath();
    ZapytanieOPlik z;
    z.rodzaj = QStringLiteral("save");
    z.tytul = tytul;
    z.katalog = folder + QLatin1Char('/') + domyslnaNazwa;
    z.filtry = {filtr};
    QString plik = pytania.WybierzPlik(z).sciezka;
    // A name typed without an extension gets the default name's: "lista" with default
    // "kontrahenci.dbf" becomes "lista.dbf". A name with any extension is kept as typed.
    if (!plik.isEmpty() && QFileInfo(plik).suffix().isEmpty())
        plik += QLatin1Char('.') + QFileInfo(domyslnaNazwa).suffix();
    return plik;
}

bool EksportujDoArkusza(const ArkuszEksportu& eksport, QString& ostatniPlik, Pytania& pytania) {
    if (!Potwierdz(eksport.nazwaPliku, pytania))
        return false;
    const QString plik = WybierzPlikZapisu(QStringLiteral("Eksport do programu Excel"),
                                           QStringLiteral("plik eksportu (*.dbf)"),
                                           eksport.domyslnaNazwa, ostatniPlik, pytania);
    if (plik.isEmpty())
        return false;
    ostatniPlik = plik;
    try {
        KursorKlepsydry klepsydra;
        // Only BladEksportu is caught here and shown as a message; any other exception passes to
        // the caller.
        eksport.zapisz(plik);
    } catch (const BladEksportu& blad) {
        pytania.Pokaz({QString::fromUtf8(blad.what()), QStringLiteral("Kwitarka"), Ikona::Brak});
        return false;
    }
    OtworzWAplikacji(plik);
    return true;
}

} // namespace kw
