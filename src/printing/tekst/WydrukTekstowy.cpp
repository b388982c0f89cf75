#include "printing/tekst/WydrukTekstowy.h"

#include "app/tabele/KursorKlepsydry.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "printing/BladWzoru.h"
#include "printing/PlikWzoru.h"
#include "printing/WartoscPola.h"
#include "printing/tekst/StrumienWydruku.h"
#include "printing/tekst/UstawWydrukTekstowy.h"
#include "printing/tekst/WyslijDoDrukarki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kw {

namespace {

QByteArray CzytajBajtyWzoru(const QString& wzor) {
    QFile plik(wzor);
    if (QFileInfo(wzor).isDir() || !plik.open(QIODevice::ReadOnly))
        throw BladWzoru::NieCzytelny(wzor);
    return plik.readAll();
}

QByteArray Strumien(const QString& wzor, const ZrodloWydruku& zrodlo) {
    const WartoscKodu wartosc = [&](const QString& kod) {
        return WartoscPola(kod, zrodlo.przelew, zrodlo.ustawienia);
    };
    return StrumienWydruku(CzytajBajtyWzoru(wzor), QFileInfo(wzor).fileName(), wartosc,
                           zrodlo.ustawienia);
}

// The stream is built whole before the file is touched, so a faulty template leaves no file
// that could be sent.
void ZapiszStrumien(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& sciezka) {
    const QByteArray strumien = Strumien(wzor, zrodlo);
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        plik.write(strumien) != strumien.size())
        throw BladWzoru(QStringLiteral("Nie można zapisać pliku wydruku \"%1\".").arg(sciezka));
}

} // namespace

QString PlikWydrukuTekstowego() {
    return Polacz(QDir::tempPath(), QStringLiteral("Wydruk.txt"));
}

void ZapiszWydrukTekstowy(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& plik) {
    ZastosujMarginesyWzoru(zrodlo.plikKonfiguracji, wzor, zrodlo.ustawienia);
    ZapiszStrumien(wzor, zrodlo, plik);
}

void DrukujTekstowo(const QString& wzor, const ZrodloWydruku& zrodlo,
                    const CelWydrukuTekstowego& cel, QWidget* rodzic) {
    Ustawienia& u = zrodlo.ustawienia;
    if (!UstawWydrukTekstowy(u.Drukarka, u.PolskieZnaki, u.NiePokazujDrukarka, rodzic))
        return;
    {
        KursorKlepsydry klepsydra;
        ZapiszStrumien(wzor, zrodlo, cel.plik);
    }
    if (!QFileInfo::exists(cel.plik)) {
        PokazBlad(QStringLiteral("Brak pliku ") + QFileInfo(cel.plik).absoluteFilePath(), rodzic);
        return;
    }
    WyslijDoDrukarki(cel.plik, cel.drukarka, cel.tytul, rodzic);
}

} // namespace kw
