/*
 * Runs one order of steps for printing a transfer and for saving it to a GIF or PDF file; the two
 * differ only in the Droga each hands to przejdz. przejdz checks the transfer, runs the optional
 * step before the template choice, asks the participant for the template and options, confirms
 * truncations, then runs the path's action under an hourglass cursor. Only a successful action
 * marks the result Wykonany and calls PoWydruku. A BladWzoru from the confirmation or the drawing
 * is shown to the user and becomes a Nieudany result. DrukujKoperte bypasses this sequence and
 * prints the envelope template directly.
 */
#include "printing/SekwencjaWydruku.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Paths.h"
#include "platform/Pytania.h"
#include "printing/BladWzoru.h"
#include "printing/DopasowanieWzoru.h"
#include "printing/DrukujPrzel.h"
#include "printing/EksportGif.h"
#include "printing/ObrazStrony.h"
#include "printing/WydrukPdf.h"
#include "printing/dialog/KontrolaWydruku.h"

#include <QFileInfo>
#include <functional>

namespace kw {
namespace {

// What differs between printing and saving a picture.
struct Droga {
    // The same text goes to the pre-print check and to the truncation confirmation.
    QString pytanie;                                  // asked after a zero amount
    Komunikat brakWzoru;                              // when no template file was chosen
    std::function<bool()> przedWyborem;               // false: the user cancelled
    std::function<bool(const QString& wzor)> wykonaj; // false: nothing was made
};

WynikWydruku anulowany() {
    return {StanWydruku::Anulowany, {}, {}};
}

WynikWydruku przejdz(const ZrodloWydruku& zrodlo, const QString& rodzaj,
                     UczestnikWydruku& uczestnik, const Droga& droga) {
    Pytania& pytania = uczestnik.pytania();
    if (!SprawdzPrzedWydrukiem(zrodlo.przelew, droga.pytanie, pytania))
        return anulowany();
    if (droga.przedWyborem && !droga.przedWyborem())
        return anulowany();
    // wynik starts as Anulowany by the struct's default, so a false from wykonaj returns it as
    // cancelled while keeping the options chosen in the dialog.
    WynikWydruku wynik;
    const std::optional<QString> wzor = uczestnik.WzorDoWydruku(rodzaj, wynik.opcje);
    if (!wzor)
        return anulowany();
    // A template that is not an existing file, such as an empty path, is reported to the user, and
    // the message text becomes the result's reason.
    if (!QFileInfo(*wzor).isFile()) {
        pytania.Pokaz(droga.brakWzoru);
        return {StanWydruku::Nieudany, droga.brakWzoru.tekst, wynik.opcje};
    }
    try {
        if (!PotwierdzObciecia(*wzor, zrodlo, droga.pytanie, pytania))
            return anulowany();
        // The cursor guard lasts until the end of the try block, so it covers both PrzedRysowaniem
        // and the drawing.
        KursorKlepsydry klepsydra;
        uczestnik.PrzedRysowaniem();
        if (!droga.wykonaj(*wzor))
            return wynik;
    } catch (const BladWzoru& e) {
        pytania.Blad(e.tekst());
        return {StanWydruku::Nieudany, e.tekst(), wynik.opcje};
    }
    wynik.stan = StanWydruku::Wykonany;
    uczestnik.PoWydruku(wynik.opcje);
    return wynik;
}

struct PlikPrzelewu {
    QString sciezka; // empty when the user cancelled
    bool pdf = false;
};

// The extension typed decides the kind; without one, the type chosen in the dialog does and
// its extension is added.
PlikPrzelewu wybierzPlik(Pytania& pytania) {
    ZapytanieOPlik z;
    z.rodzaj = QStringLiteral("save");
    z.tytul = QStringLiteral("Zapisz jako");
    z.filtry = {QStringLiteral("Plik graficzny GIF Image (*.gif)"),
                QStringLiteral("Dokument PDF (*.pdf)")};
    const WyborPliku wybor = pytania.WybierzPlik(z);
    // Filter index 1 is the second filter, PDF; any other index means GIF.
    PlikPrzelewu plik{wybor.sciezka, wybor.wybranyFiltr == 1};
    const QString rozszerzenie = QFileInfo(plik.sciezka).suffix().toLower();
    if (plik.sciezka.isEmpty())
        return plik;
    // "raport" with the PDF filter becomes "raport.pdf"; "raport.GIF" is GIF whatever the filter,
    // since the suffix is lowercased; "raport.txt" keeps the filter's kind and gets no extension.
    if (rozszerzenie.isEmpty())
        plik.sciezka += plik.pdf ? QStringLiteral(".pdf") : QStringLiteral(".gif");
    else if (rozszerzenie == QLatin1String("pdf") || rozszerzenie == QLatin1String("gif"))
        plik.pdf = rozszerzenie == QLatin1String("pdf");
    return plik;
}

bool zapiszPdf(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& plikPdf,
               Pytania& pytania) {
    // Refusing a dot-matrix template returns false, so the sequence reports the attempt as
    // cancelled.
    if (OdrzucWzorIglowy(wzor, pytania))
        return false;
    DrukujDoPdf(wzor, zrodlo, plikPdf);
    return true;
}

bool zapiszGif(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& folderDanych,
               const QString& plikGif, Pytania& pytania) {
    // Succeeds only when the pages were rendered into folderDanych and at least one page was
    // converted.
    return BitMapujPrzel(wzor, zrodlo, folderDanych, pytania) &&
           KonwertujStronyDoGif(folderDanych, plikGif) > 0;
}

} // namespace

WynikWydruku DrukujPrzelew(const ZrodloWydruku& zrodlo, const QString& rodzaj, Drukarka& drukarka,
                           UczestnikWydruku& uczestnik) {
    // A text-mode print asks the participant for the dot-matrix printer's settings through this
    // callback.
    const WydrukIglowy iglowy{
        [&uczestnik](Ustawienia& u) { return uczestnik.UstawDrukarkeIglowa(u); },
        &uczestnik.pytania()};
    // Printing has no step before the template choice, so the choice follows the checks directly.
    return przejdz(
        zrodlo, rodzaj, uczestnik,
        {PytanieWydruku,
         {QStringLiteral("Aby wydrukować dokument, należy wybrać formularz"),
          QStringLiteral("BŁĄD - Nie wybrano formularza wydruku"), Ikona::Blad},
         {},
         [&](const QString& wzor) { return DrukujPrzel(wzor, zrodlo, drukarka, iglowy); }});
}

WynikWydruku ZapiszPrzelewDoPliku(const ZrodloWydruku& zrodlo, const QString& rodzaj,
                                  const QString& folderDanych, UczestnikWydruku& uczestnik) {
    Pytania& pytania = uczestnik.pytania();
    PlikPrzelewu plik;
    // plik is captured by reference and is filled by the step before the template choice, so its
    // path and kind are already known when this action runs.
    const auto zapisz = [&](const QString& wzor) {
        const bool zapisany = plik.pdf
                                  ? zapiszPdf(wzor, zrodlo, plik.sciezka, pytania)
                                  : zapiszGif(wzor, zrodlo, folderDanych, plik.sciezka, pytania);
        if (!zapisany)
            return false;
        pytania.Informacja(QStringLiteral("Tworzenie pliku przelewu zakończone pomyślnie."));
        return true;
    };
    // The "@" prefix tells the participant that the template is for a file rather than for the
    // printer.
    return przejdz(zrodlo, QLatin1Char('@') + rodzaj, uczestnik,
                   {QStringLiteral("Czy mimo to utworzyć plik przelewu ?"),
                    {QStringLiteral("Aby utworzyć dokument, należy wybrać formularz"),
                     QStringLiteral("BŁĄD - Nie wybrano formularza"), Ikona::Blad},
                    [&] {
                        plik = wybierzPlik(pytania);
                        return !plik.sciezka.isEmpty();
                    },
                    zapisz});
}

void DrukujKoperte(const ZrodloWydruku& zrodlo, const QString& folderProgramu, Drukarka& drukarka) {
    // This copy limits the sender margins to this print; the caller's settings stay unchanged.
    Ustawienia ustawienia = zrodlo.ustawienia;
    ustawienia.MarginesGorny = ustawienia.NadGornyMarg;
    ustawienia.MarginesLewy = ustawienia.NadLewyMarg;
    DrukujPrzel(ZnajdzPlik(folderProgramu, QStringLiteral("koperta.kop")),
                {zrodlo.przelew, ustawienia, zrodlo.plikKonfiguracji}, drukarka, {});
}

} // namespace kw
