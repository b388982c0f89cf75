// kwitarka-cli render: a transfer drawn with a template into a PDF, PNG or GIF file.
#include "cli/Command.h"
#include "platform/Paths.h"
#include "printing/BladWzoru.h"
#include "printing/EksportGif.h"
#include "printing/ObrazStrony.h"
#include "printing/PlikWzoru.h"
#include "printing/PrzelewZArgumentow.h"
#include "printing/WydrukPdf.h"
#include "printing/ZapisGif.h"
#include "printing/tekst/WydrukTekstowy.h"

#include <QFileInfo>

namespace kw::cli {
namespace {

// Shared by the usage message and the registration.
const char* const Skladnia =
    "WZÓR --out PLIK.pdf|.png|.gif|PLIK (wzór igłowy) [--config CONFIG.INI] "
    "[--set POLE=WARTOŚĆ]...";

// The template as given, else by its name in the folder of CONFIG.INI.
QString ZnajdzWzor(const QString& wzor, const QString& plikKonfiguracji) {
    // A path that exists is used as given. Without a CONFIG.INI there is no folder to search, so
    // the name is returned unchanged and the later isFile check reports it.
    if (QFileInfo::exists(wzor) || plikKonfiguracji.isEmpty())
        return wzor;
    return ZnajdzPlik(QFileInfo(plikKonfiguracji).absolutePath(), wzor);
}

// "gif" goes through ZapiszGif and every other suffix is saved as PNG data. A failed save throws
// BladWzoru, which render turns into status 1.
void ZapiszObraz(const QImage& obraz, const QString& plik, const QString& rozszerzenie) {
    const bool ok =
        rozszerzenie == QLatin1String("gif") ? ZapiszGif(obraz, plik) : obraz.save(plik, "PNG");
    if (!ok)
        throw BladWzoru(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(plik));
}

void Renderuj(const QString& wzor, const QString& plikWyjscia, PrzelewZArgumentow& p) {
    ZrodloWydruku zrodlo{p.konfiguracja.przelew, p.konfiguracja.ustawienia, p.plikKonfiguracji};
    // The template kind is checked first, so a dot-matrix template writes text to any output name
    // whatever its suffix. Only after that does a "pdf" suffix choose the PDF printer.
    if (CzyWzorIglowy(wzor)) {
        ZapiszWydrukTekstowy(wzor, zrodlo, plikWyjscia);
        return;
    }
    const QString rozszerzenie = QFileInfo(plikWyjscia).suffix().toLower();
    if (rozszerzenie == QLatin1String("pdf")) {
        DrukujDoPdf(wzor, zrodlo, plikWyjscia);
        return;
    }
    // The file and its "_2" sibling hold two pages; later ones are drawn and let go.
    RysujObrazyStron(wzor, zrodlo, [&](const QImage& strona, int numer) {
        // Pages are numbered from 1: page 1 goes to the given file, page 2 to NazwaDrugiejStrony
        // of it.
        if (numer == 1)
            ZapiszObraz(strona, plikWyjscia, rozszerzenie);
        else if (numer == 2)
            ZapiszObraz(strona, NazwaDrugiejStrony(plikWyjscia), rozszerzenie);
    });
}

int render(const QStringList& argumenty) {
    PrzelewZArgumentow p = CzytajArgumentyPrzelewu(argumenty);
    // --out and its value are taken out so that pozostale should keep only the template. A
    // trailing --out with no value stays in the list, which makes its size 2 and gives the usage
    // text.
    const qsizetype out = p.pozostale.indexOf(QStringLiteral("--out"));
    QString plikWyjscia;
    if (out >= 0 && out + 1 < p.pozostale.size()) {
        plikWyjscia = p.pozostale.takeAt(out + 1);
        p.pozostale.removeAt(out);
    }
    const QString rozszerzenie = QFileInfo(plikWyjscia).suffix().toLower();
    // The suffix must be pdf, png or gif, unless the template is a dot-matrix one, which needs
    // only a non-empty output name.
    const bool znaneRozszerzenie = QStringList{"pdf", "png", "gif"}.contains(rozszerzenie) ||
                                   (CzyWzorIglowy(p.pozostale.value(0)) && !plikWyjscia.isEmpty());
    // An error from reading the arguments is printed before the usage text.
    if (!p.blad.isEmpty() || p.pozostale.size() != 1 || !znaneRozszerzenie) {
        if (!p.blad.isEmpty())
            err(p.blad + QLatin1Char('\n'));
        return uzycie("render", Skladnia);
    }
    const QString wzor = ZnajdzWzor(p.pozostale.first(), p.plikKonfiguracji);
    // The message names the template as the user gave it, not the resolved path.
    if (!QFileInfo(wzor).isFile()) {
        err(QStringLiteral("Nie ma pliku wzoru: %1\n").arg(p.pozostale.first()));
        return Zle;
    }
    try {
        Renderuj(wzor, plikWyjscia, p);
    } catch (const BladWzoru& e) {
        err(e.tekst() + QLatin1Char('\n'));
        return Zle;
    }
    return 0;
}

const Registration rejestracja("render", Skladnia, render, Needs::Painting);

} // namespace
} // namespace kw::cli
