/*
 * Prints one transfer. First the template's margins are applied to the settings. Dot-matrix
 * templates then go to the raw text-mode print. Graphic ones get a dry run (SprobujWzor), then
 * RysujNaDrukarce, in portrait or landscape as the template's lines decide. Because the dry run
 * comes before the job begins, a wrong line throws before anything reaches the printer.
 */
#include "printing/DrukujPrzel.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Pytania.h"
#include "printing/Drukarka.h"
#include "printing/PlikWzoru.h"
#include "printing/ProbaWzoru.h"
#include "printing/RysowanieNaDrukarce.h"
#include "printing/tekst/WydrukTekstowy.h"

namespace kw {
namespace {

bool drukujIglowo(const QString& wzor, const ZrodloWydruku& zrodlo, const Drukarka& drukarka,
                  const WydrukIglowy& iglowy) {
    // Without a settings callback or a place for messages, the dot-matrix road prints nothing and
    // reports false.
    if (!iglowy.ustawDrukarke || iglowy.pytania == nullptr)
        return false;
    const std::optional<QString> kolejka = drukarka.KolejkaSurowa();
    // A target with no raw queue, such as a PDF file, cannot take a dot-matrix job; the user is
    // told and nothing is printed.
    if (!kolejka) {
        iglowy.pytania->Informacja(
            QStringLiteral("Nie można drukować formularza dla drukarki igłowej do pliku."));
        return false;
    }
    return DrukujTekstowo(wzor, zrodlo, {*kolejka}, iglowy.ustawDrukarke, *iglowy.pytania);
}

} // namespace

bool DrukujPrzel(const QString& wzor, const ZrodloWydruku& zrodlo, Drukarka& drukarka,
                 const WydrukIglowy& iglowy) {
    ZastosujMarginesyWzoru(zrodlo.plikKonfiguracji, wzor, zrodlo.ustawienia);
    if (CzyWzorIglowy(wzor))
        return drukujIglowo(wzor, zrodlo, drukarka, iglowy);
    // The hourglass stays for the whole scope: reading, dry run and printing.
    KursorKlepsydry klepsydra;
    const QStringList linie = CzytajWzor(wzor);
    // Throws BladWzoru for the first wrong line before RysujNaDrukarce opens a job.
    SprobujWzor(linie, wzor, zrodlo);
    RysujNaDrukarce(drukarka,
                    CzyWzorPionowy(linie, zrodlo.ustawienia) ? QPageLayout::Portrait
                                                             : QPageLayout::Landscape,
                    [&](Canvas& canvas) {
                        RysujPrzelew(canvas, linie, wzor, zrodlo, PolitykaWzoru::Wydruk());
                    });
    return true;
}

} // namespace kw
