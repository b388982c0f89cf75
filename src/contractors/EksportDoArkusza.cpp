#include "contractors/EksportDoArkusza.h"

#include "contractors/EksportKontrahentow.h"
#include "platform/KursorKlepsydry.h"
#include "platform/Pomoc.h"
#include "platform/Pytania.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace kw {
namespace {

const QString Pytanie = QStringLiteral("Czy wykonać eksport do arkusza kalkulacyjnego ?\n\n"
                                       "UWAGA: aby otworzyć dokument w Open Office należy\n"
                                       "PO wykonaniu eksportu uruchomić O.O. i użyć funkcji\n"
                                       "PLIK / OTWÓRZ (dBase) a po wybraniu pliku Kontrahentów\n"
                                       "zaznaczyć - Europa Wschodnia (Windows-1250/WinLatin 2)");

bool Potwierdz(Pytania& pytania) {
    return pytania.Pokaz({Pytanie, QStringLiteral("Eksport pliku kontrahentów"), Ikona::Pytanie,
                          Przyciski::TakNie, Odpowiedz::Tak}) == Odpowiedz::Tak;
}

// The first export of a run starts in the user's documents. A name typed without an extension
// gets ".dbf".
QString WybierzPlikEksportu(const QString& ostatniPlik, Pytania& pytania) {
    const QString folder = ostatniPlik.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(ostatniPlik).absolutePath();
    ZapytanieOPlik z;
    z.rodzaj = QStringLiteral("save");
    z.tytul = QStringLiteral("Eksport do programu Excel");
    z.katalog = folder + QStringLiteral("/kontrahenci.dbf");
    z.filtry = {QStringLiteral("plik eksportu (*.dbf)")};
    QString plik = pytania.WybierzPlik(z).sciezka;
    if (!plik.isEmpty() && QFileInfo(plik).suffix().isEmpty())
        plik += QStringLiteral(".dbf");
    return plik;
}

} // namespace

bool EksportujDoArkusza(dbf::Table& rejestr, const QString& folderProgramu, QString& ostatniPlik,
                        Pytania& pytania) {
    if (!Potwierdz(pytania))
        return false;
    const QString plik = WybierzPlikEksportu(ostatniPlik, pytania);
    if (plik.isEmpty())
        return false;
    ostatniPlik = plik;
    try {
        KursorKlepsydry klepsydra;
        EksportujKontrahentow(rejestr, folderProgramu, plik);
    } catch (const BladEksportu& blad) {
        pytania.Pokaz({QString::fromUtf8(blad.what()), QStringLiteral("Kwitarka"), Ikona::Brak});
        return false;
    }
    OtworzWAplikacji(plik);
    return true;
}

} // namespace kw
