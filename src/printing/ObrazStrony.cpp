/*
 * Renders a transfer template to white bitmap pages at 100 pixels per inch. One image is reused
 * for every page. The canvas's new-page callback ends painting, hands the image and its number to
 * the receiver, then clears it and starts painting again. Before any page is drawn, the template
 * is run dry, so a wrong line throws before the receiver sees anything. BitMapujPrzel sends each
 * page to a BMP file in the data folder.
 */
#include "printing/ObrazStrony.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Paths.h"
#include "platform/Pytania.h"
#include "printing/BladWzoru.h"
#include "printing/PainterCanvas.h"
#include "printing/PlikWzoru.h"
#include "printing/ProbaWzoru.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace kw {

namespace {

constexpr int Rozdzielczosc = 100;
constexpr int DluzszyBok = 1188;
constexpr int KrotszyBok = 840;
constexpr int KropekNaMetr = 3937; // 100 dpi

int RozdzielczoscEkranu() {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    // Fonts on bitmaps are sized by the primary screen's logical resolution, rounded; this is 96
    // when there is no screen.
    return ekran ? static_cast<int>(std::lround(ekran->logicalDotsPerInchY())) : 96;
}

QImage CzystaStrona(QSize rozmiar) {
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(KropekNaMetr);
    obraz.setDotsPerMeterY(KropekNaMetr);
    obraz.fill(Qt::white);
    return obraz;
}

} // namespace

void RysujNaObrazachStron(bool pionowo, const OdbiorStrony& odbierz,
                          const std::function<void(Canvas&)>& rysuj) {
    const QSize rozmiar = pionowo ? QSize(KrotszyBok, DluzszyBok) : QSize(DluzszyBok, KrotszyBok);
    QImage strona = CzystaStrona(rozmiar);
    int numer = 1;
    QPainter painter(&strona);
    PainterCanvas canvas(
        &painter, {Rozdzielczosc, Rozdzielczosc, RozdzielczoscEkranu(), rozmiar, false}, [&]() {
            painter.end();
            odbierz(strona, numer++);
            strona.fill(Qt::white);
            painter.begin(&strona);
            return &painter;
        });
    // The last page is handed over once drawing ends, so a single-page template makes exactly one
    // call, numbered 1.
    rysuj(canvas);
    painter.end();
    odbierz(strona, numer);
}

void RysujObrazyStron(const QString& wzor, const ZrodloWydruku& zrodlo,
                      const OdbiorStrony& odbierz) {
    ZastosujMarginesyWzoru(zrodlo.plikKonfiguracji, wzor, zrodlo.ustawienia);
    const QStringList linie = CzytajWzor(wzor);
    // A dry run over the whole template, so a wrong line throws before the first page is drawn.
    SprobujWzor(linie, wzor, zrodlo);
    RysujNaObrazachStron(CzyWzorPionowy(linie, zrodlo.ustawienia), odbierz, [&](Canvas& canvas) {
        RysujPrzelew(canvas, linie, wzor, zrodlo, PolitykaWzoru::Wydruk());
    });
}

std::vector<QImage> RysujObrazyStron(const QString& wzor, const ZrodloWydruku& zrodlo) {
    std::vector<QImage> strony;
    RysujObrazyStron(wzor, zrodlo,
                     [&strony](const QImage& strona, int) { strony.push_back(strona); });
    return strony;
}

QString PlikObrazuStrony(const QString& folderDanych, int numer) {
    return Polacz(folderDanych, QStringLiteral("plik%1.bmp").arg(numer));
}

bool OdrzucWzorIglowy(const QString& wzor, Pytania& pytania) {
    if (!CzyWzorIglowy(wzor))
        return false;
    pytania.Informacja(
        QStringLiteral("Nie można eksportować formularza przelewu dla drukarki igłowej."));
    return true;
}

bool BitMapujPrzel(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& folderDanych,
                   Pytania& pytania) {
    ZastosujMarginesyWzoru(zrodlo.plikKonfiguracji, wzor, zrodlo.ustawienia);
    if (OdrzucWzorIglowy(wzor, pytania))
        return false;
    // The busy cursor lasts for the rendering and is reset when this scope ends, also when an
    // error is thrown.
    KursorKlepsydry klepsydra;
    RysujObrazyStron(wzor, zrodlo, [&folderDanych](const QImage& strona, int numer) {
        const QString plik = PlikObrazuStrony(folderDanych, numer);
        // A failed save throws with the file's name; any pages saved before it stay on disk.
        if (!strona.save(plik, "BMP"))
            throw BladWzoru(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(plik));
    });
    return true;
}

} // namespace kw
