#include "archiver/PoleceniaZip.h"

#include "archiver/BladKopii.h"
#include "archiver/OdtworzenieDanych.h"
#include "archiver/ZapisKopiiZip.h"
#include "przelew/tabele/Foldery.h"

namespace kw {
namespace {

const QString FiltrZip = QStringLiteral("Archiwum ZIP (*.zip)");

QString wybierz(Pytania& pytania, const QString& rodzaj, const QString& tytul,
                const QString& katalog) {
    return pytania.WybierzPlik({rodzaj, tytul, katalog, {FiltrZip}}).sciezka;
}

} // namespace

QString OpisKopiiZip(const QString& plikZip, int pliki) {
    return QStringLiteral("Zapisano kopię danych w pliku %1 (plików: %2).").arg(plikZip).arg(pliki);
}

QString OpisOdtworzenia(const QString& plikZip, int pliki) {
    return QStringLiteral("Odtworzono dane z pliku %1 (plików: %2).").arg(plikZip).arg(pliki);
}

void KopiaDoPlikuZip(const QString& folderProgramu, const QString& folder, const QDate& dzien,
                     Pytania& pytania) {
    const QString plik =
        wybierz(pytania, QStringLiteral("save"), QStringLiteral("Kopia do pliku ZIP"),
                folder + QLatin1Char('/') + NazwaKopiiZip(dzien));
    if (plik.isEmpty())
        return;
    try {
        pytania.Informacja(
            OpisKopiiZip(plik, ZapiszKopieZip(UstalFoldery(folderProgramu).dane, plik)));
    } catch (const BladKopii& blad) {
        pytania.Blad(blad);
    }
}

void OdtworzZPlikuZip(const QString& folderProgramu, const QString& folder, Pytania& pytania) {
    const QString plik =
        wybierz(pytania, QStringLiteral("open"), QStringLiteral("Odtwórz z pliku ZIP"), folder);
    if (plik.isEmpty() ||
        !pytania.Zapytaj(QStringLiteral("Dane programu KWITARKA zostaną zastąpione danymi z "
                                        "pliku %1. Czy na pewno odtworzyć dane ?")
                             .arg(plik)))
        return;
    try {
        pytania.Informacja(OpisOdtworzenia(plik, OdtworzDaneZZip(plik, folderProgramu)));
    } catch (const BladKopii& blad) {
        pytania.Blad(blad);
    }
}

} // namespace kw
