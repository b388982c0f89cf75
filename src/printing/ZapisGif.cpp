/*
 * Encodes a QImage in memory as a single-frame GIF with giflib and can write the result to a file.
 * Pixels map either to an exact palette of the page's own colours or, past 256 colours, to a 6×6×6
 * colour cube. The colour map is rounded up to a power of two, and each row of indices goes
 * through a callback that appends to a QByteArray.
 */
#include "printing/ZapisGif.h"

#include <QHash>
#include <QSaveFile>
#include <gif_lib.h>
#include <memory>
#include <optional>
#include <vector>

namespace kw {

namespace {

constexpr int NajwiecejKolorow = 256;

struct Paleta {
    std::vector<QRgb> kolory;
    std::vector<GifPixelType> indeksy; // one per pixel
};

// Every colour of the page in order of appearance, or nothing when there are too many.
std::optional<Paleta> PaletaDokladna(const QImage& obraz) {
    Paleta p;
    QHash<QRgb, GifPixelType> znane;
    p.indeksy.reserve(static_cast<std::size_t>(obraz.width()) * obraz.height());
    for (int y = 0; y < obraz.height(); ++y) {
        const QRgb* wiersz = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
        for (int x = 0; x < obraz.width(); ++x) {
            // Alpha is masked off, so colours that differ only in transparency share one entry.
            const QRgb k = wiersz[x] & RGB_MASK;
            auto it = znane.constFind(k);
            if (it == znane.constEnd()) {
                // A 257th distinct colour abandons the exact palette.
                if (p.kolory.size() == NajwiecejKolorow)
                    return std::nullopt;
                it = znane.insert(k, static_cast<GifPixelType>(p.kolory.size()));
                p.kolory.push_back(k);
            }
            p.indeksy.push_back(*it);
        }
    }
    return p;
}

// Six levels of each primary: 216 colours, nearest level per channel.
Paleta PaletaSzescianu(const QImage& obraz) {
    Paleta p;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p.kolory.push_back(qRgb(r * 51, g * 51, b * 51));
    // Rounds to the nearest of the levels 0, 51, …, 255. For example, 200 gives 225/51 = 4, which
    // is level 204; 25 gives 0 and 26 gives 1.
    const auto poziom = [](int v) { return (v + 25) / 51; };
    for (int y = 0; y < obraz.height(); ++y) {
        const QRgb* wiersz = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb k = wiersz[x];
            p.indeksy.push_back(static_cast<GifPixelType>(
                poziom(qRed(k)) * 36 + poziom(qGreen(k)) * 6 + poziom(qBlue(k))));
        }
    }
    return p;
}

// Returns the smallest depth, at least 1, whose power of two covers the colours: 3 colours give 2
// bits (4 entries), and 216 give 8.
int BityPalety(std::size_t kolory) {
    int bity = 1;
    while ((std::size_t{1} << bity) < kolory)
        ++bity;
    return bity;
}

// Output callback for EGifOpen: UserData is the QByteArray passed in KodujGif. Returning `ile`
// reports every byte as written.
int DopiszDoBufora(GifFileType* gif, const GifByteType* dane, int ile) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(dane), ile);
    return ile;
}

struct ZwolnijPalete {
    void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

} // namespace

QByteArray KodujGif(const QImage& zrodlo) {
    if (zrodlo.isNull())
        return {};
    // RGB32 holds one 32-bit QRgb per pixel, which the scan-line casts rely on.
    const QImage obraz = zrodlo.convertToFormat(QImage::Format_RGB32);
    std::optional<Paleta> dokladna = PaletaDokladna(obraz);
    const Paleta paleta = dokladna ? std::move(*dokladna) : PaletaSzescianu(obraz);

    const int bity = BityPalety(paleta.kolory.size());
    std::unique_ptr<ColorMapObject, ZwolnijPalete> mapa(GifMakeMapObject(1 << bity, nullptr));
    if (!mapa)
        return {};
    for (std::size_t i = 0; i < paleta.kolory.size(); ++i) {
        const QRgb k = paleta.kolory[i];
        mapa->Colors[i] =
            GifColorType{static_cast<GifByteType>(qRed(k)), static_cast<GifByteType>(qGreen(k)),
                         static_cast<GifByteType>(qBlue(k))};
    }
    QByteArray wynik;
    int blad = 0;
    GifFileType* surowy = EGifOpen(&wynik, DopiszDoBufora, &blad);
    if (!surowy)
        return {};
    EGifSetGifVersion(surowy, true);
    const int w = obraz.width(), h = obraz.height();
    // The colour resolution is the palette's bit count and the background is index 0. One image
    // covers the whole screen, with no interlacing and no local map.
    bool ok = EGifPutScreenDesc(surowy, w, h, bity, 0, mapa.get()) == GIF_OK &&
              EGifPutImageDesc(surowy, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) {
        // EGifPutLine takes a non-const pointer. Row y starts at offset y*w in the row-major index
        // vector.
        auto* wiersz = const_cast<GifPixelType*>(paleta.indeksy.data() + std::size_t(y) * w);
        ok = EGifPutLine(surowy, wiersz, w) == GIF_OK;
    }
    // Closing comes first in the expression, so the handle is freed even after a failed step.
    ok = EGifCloseFile(surowy, &blad) == GIF_OK && ok;
    return ok ? wynik : QByteArray();
}

bool ZapiszGif(const QImage& obraz, const QString& sciezka) {
    const QByteArray dane = KodujGif(obraz);
    if (dane.isEmpty())
        return false;
    QSaveFile plik(sciezka);
    // QSaveFile writes to a temporary file, and commit replaces the target only on success.
    return plik.open(QIODevice::WriteOnly) && plik.write(dane) == dane.size() && plik.commit();
}

} // namespace kw
