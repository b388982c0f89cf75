/*
 * Takes a transfer from a dot-matrix template to a file and to the printer. Strumien reads the
 * template's bytes and builds the stream, with field values from WartoscPola. ZapiszStrumien
 * writes that stream. DrukujTekstowo first lets the caller confirm the printer settings, then
 * writes the file under the hourglass and sends it. SprawdzWydrukTekstowy builds the stream only
 * for its cut reports and discards it.
 */
#include "printing/tekst/WydrukTekstowy.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Paths.h"
#include "platform/Pytania.h"
#include "printing/BladWzoru.h"
#include "printing/PlikWzoru.h"
#include "printing/WartoscPola.h"
#include "printing/tekst/StrumienWydruku.h"
#include "printing/tekst/WyslijDoDrukarki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kw {

namespace {

QByteArray CzytajBajtyWzoru(const QString& wzor) {
    QFile plik(wzor);
    // A folder path is rejected at the start instead of being opened as a file.
    if (QFileInfo(wzor).isDir() || !plik.open(QIODevice::ReadOnly))
        throw BladWzoru::NieCzytelny(wzor);
    return plik.readAll();
}

QByteArray Strumien(const QString& wzor, const ZrodloWydruku& zrodlo,
                    const ZglaszanieObciec& zglos = {}) {
    // The lambda captures zrodlo by reference. It is used only during this call, while zrodlo is
    // alive.
    const WartoscKodu wartosc = [&](const QString& kod) {
        return WartoscPola(kod, zrodlo.przelew, zrodlo.ustawienia);
    };
    // Messages name only the template's file name, not its folder.
    return StrumienWydruku(CzytajBajtyWzoru(wzor), QFileInfo(wzor).fileName(), wartosc,
                           zrodlo.ustawienia, zglos);
}

// The stream is built whole before the file is touched, so a faulty template leaves no file
// that could be sent.
void ZapiszStrumien(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& sciezka) {
    const QByteArray strumien = Strumien(wzor, zrodlo);
    QFile plik(sciezka);
    // A short write fails the same way as a failed open.
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        plik.write(strumien) != strumien.size())
        throw BladWzoru(QStringLiteral("Nie można zapisać pliku wydruku \"%1\".").arg(sciezka));
}

} // namespace

QString PlikWydrukuTekstowego() {
    return Polacz(QDir::tempPath(), QStringLiteral("Wydruk.txt"));
}

void ZapiszWydrukTekstowy(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& plik) {
    // Runs before the stream is built, so whatever it changes in the settings reaches the stream;
    // DrukujTekstowo does not make this call.
    ZastosujMarginesyWzoru(zrodlo.plikKonfiguracji, wzor, zrodlo.ustawienia);
    ZapiszStrumien(wzor, zrodlo, plik);
}

void SprawdzWydrukTekstowy(const QString& wzor, const ZrodloWydruku& zrodlo,
                           const ZglaszanieObciec& zglos) {
    Strumien(wzor, zrodlo, zglos);
}

bool DrukujTekstowo(const QString& wzor, const ZrodloWydruku& zrodlo,
                    const CelWydrukuTekstowego& cel,
                    const std::function<bool(Ustawienia&)>& ustawDrukarke, Pytania& pytania) {
    // ustawDrukarke may change zrodlo.ustawienia before the stream is built; when it returns
    // false, nothing is written or sent.
    if (!ustawDrukarke(zrodlo.ustawienia))
        return false;
    {
        // The block ends the hourglass before any message or the spooler call; a throw also
        // restores the cursor when the scope ends.
        KursorKlepsydry klepsydra;
        ZapiszStrumien(wzor, zrodlo, cel.plik);
    }
    if (!QFileInfo::exists(cel.plik)) {
        pytania.Blad(QStringLiteral("Brak pliku ") + QFileInfo(cel.plik).absoluteFilePath());
        return false;
    }
    return WyslijDoDrukarki(cel.plik, cel.drukarka, cel.tytul, pytania);
}

} // namespace kw
