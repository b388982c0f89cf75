#pragma once

#include "printing/ZrodloWydruku.h"

#include <QString>
#include <functional>

namespace kw {

class Pytania;

// Every text-mode print writes this one file: Wydruk.txt in the system's temporary folder.
QString PlikWydrukuTekstowego();

// The byte stream of the transfer with a dot-matrix template written to `plik`, with the
// template's own margins from CONFIG.INI, asking nothing and sending nothing. Throws BladWzoru
// when the template cannot be read, holds a width that is not a number, or the file cannot be
// written.
void ZapiszWydrukTekstowy(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& plik);

// Tells `zglos` of every field whose text a placeholder of the dot-matrix template cuts. Throws
// BladWzoru as ZapiszWydrukTekstowy.
void SprawdzWydrukTekstowy(const QString& wzor, const ZrodloWydruku& zrodlo,
                           const ZglaszanieObciec& zglos);

// Where a text-mode print goes: the program's current printer (empty: the system's default),
// the file written first and the title of the job.
struct CelWydrukuTekstowego {
    QString drukarka;
    QString plik = PlikWydrukuTekstowego();
    QString tytul = QStringLiteral("KWITARKA");
};

// Prints the transfer with a dot-matrix template: has the printer's settings confirmed
// (`ustawDrukarke`, false when the user cancelled), writes the stream to the file and sends that
// file to the printer. True when the job reached the spooler; failures are told through
// `pytania`. Throws BladWzoru as ZapiszWydrukTekstowy; then nothing is sent.
bool DrukujTekstowo(const QString& wzor, const ZrodloWydruku& zrodlo,
                    const CelWydrukuTekstowego& cel,
                    const std::function<bool(Ustawienia&)>& ustawDrukarke, Pytania& pytania);

} // namespace kw
