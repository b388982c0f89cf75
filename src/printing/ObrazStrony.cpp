#include "printing/ObrazStrony.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Paths.h"
#include "platform/Pytania.h"
#include "printing/BladWzoru.h"
#include "printing/PainterCanvas.h"
#include "printing/PlikWzoru.h"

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
    return ekran ? static_cast<int>(std::lround(ekran->logicalDotsPerInchY())) : 96;
}

QImage NowaStrona(QSize rozmiar) {
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(KropekNaMetr);
    obraz.setDotsPerMeterY(KropekNaMetr);
    obraz.fill(Qt::white);
    return obraz;
}

} // namespace

std::vector<QImage> RysujObrazyStron(const QString& wzor, const ZrodloWydruku& zrodlo) {
    ZastosujMarginesyWzoru(zrodlo.plikKonfiguracji, wzor, zrodlo.ustawienia);
    const QStringList linie = CzytajWzor(wzor);
    const QSize rozmiar = CzyWzorPionowy(linie, zrodlo.ustawienia) ? QSize(KrotszyBok, DluzszyBok)
                                                                   : QSize(DluzszyBok, KrotszyBok);
    std::vector<QImage> strony{NowaStrona(rozmiar)};
    QPainter painter(&strony.back());
    PainterCanvas::Parametry p{Rozdzielczosc, Rozdzielczosc, RozdzielczoscEkranu(), rozmiar, false};
    PainterCanvas canvas(&painter, p, [&]() {
        painter.end();
        strony.push_back(NowaStrona(rozmiar));
        painter.begin(&strony.back());
        return &painter;
    });
    RysujPrzelew(canvas, linie, wzor, zrodlo, PolitykaWzoru::Wydruk());
    painter.end();
    return strony;
}

QString PlikObrazuStrony(const QString& folderDanych, int numer) {
    return Polacz(folderDanych, QStringLiteral("plik%1.bmp").arg(numer));
}

bool BitMapujPrzel(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& folderDanych,
                   Pytania& pytania) {
    ZastosujMarginesyWzoru(zrodlo.plikKonfiguracji, wzor, zrodlo.ustawienia);
    if (CzyWzorIglowy(wzor)) {
        pytania.Informacja(
            QStringLiteral("Nie można eksportować formularza przelewu dla drukarki igłowej."));
        return false;
    }
    KursorKlepsydry klepsydra;
    const std::vector<QImage> strony = RysujObrazyStron(wzor, zrodlo);
    for (std::size_t i = 0; i < strony.size(); ++i) {
        const QString plik = PlikObrazuStrony(folderDanych, static_cast<int>(i) + 1);
        if (!strony[i].save(plik, "BMP"))
            throw BladWzoru(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(plik));
    }
    return true;
}

} // namespace kw
