/*
 * Saves a window's geometry and maximised state to an INI section. It restores them only when the
 * stored rectangle passes PolozenieDoPrzyjecia against the screens' available areas. A maximised
 * window saves its normal geometry, so restoring sets that first and then maximises; leaving the
 * maximised state returns to it.
 */
#include "platform/okna/PrzechowalniaOkna.h"

#include "platform/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kw {
namespace {

const QString kLewo = QStringLiteral("Lewo");
const QString kGora = QStringLiteral("Gora");
const QString kSzerokosc = QStringLiteral("Szerokosc");
const QString kWysokosc = QStringLiteral("Wysokosc");
const QString kZmaksymalizowane = QStringLiteral("Zmaksymalizowane");

// Enough of the window to grab its title bar and drag it into view.
constexpr int kWidocznyFragment = 50;
// A width or height above this rejects the whole stored placement.
constexpr int kNajwiekszyWymiar = 32000;

QList<QRect> ekrany() {
    QList<QRect> wynik;
    for (const QScreen* ekran : QGuiApplication::screens())
        wynik.append(ekran->availableGeometry());
    return wynik;
}

bool rozsadnyWymiar(int wymiar) {
    return wymiar >= kWidocznyFragment && wymiar <= kNajwiekszyWymiar;
}

std::optional<QRect> zapisanePolozenie(const IniFile& ini, const QString& sekcja) {
    // Left and top must both be present. A missing width or height reads as 0 and then fails
    // rozsadnyWymiar.
    if (!ini.Wartosc(sekcja, kLewo) || !ini.Wartosc(sekcja, kGora))
        return std::nullopt;
    return QRect(ini.CzytajLiczbe(sekcja, kLewo, 0), ini.CzytajLiczbe(sekcja, kGora, 0),
                 ini.CzytajLiczbe(sekcja, kSzerokosc, 0), ini.CzytajLiczbe(sekcja, kWysokosc, 0));
}

} // namespace

bool PolozenieDoPrzyjecia(const QRect& polozenie, const QList<QRect>& ekrany) {
    if (!rozsadnyWymiar(polozenie.width()) || !rozsadnyWymiar(polozenie.height()))
        return false;
    for (const QRect& ekran : ekrany) {
        const QRect wspolne = polozenie.intersected(ekran);
        // A window at x=1900 on a screen 1920 wide overlaps it by 20 pixels, too little, so that
        // screen does not count.
        if (wspolne.width() >= kWidocznyFragment && wspolne.height() >= kWidocznyFragment)
            return true;
    }
    return false;
}

PrzechowalniaOkna::PrzechowalniaOkna(QString sciezkaIni, QString sekcja)
    : sciezkaIni_(std::move(sciezkaIni)), sekcja_(std::move(sekcja)) {}

bool PrzechowalniaOkna::Zapisz(const QWidget& okno) const {
    // normalGeometry is the size the window returns to when no longer maximised; geometry would
    // hold the full screen.
    const QRect r = okno.isMaximized() ? okno.normalGeometry() : okno.geometry();
    return ZapiszKlucze(
        sciezkaIni_, sekcja_,
        {{kLewo, QString::number(r.left())},
         {kGora, QString::number(r.top())},
         {kSzerokosc, QString::number(r.width())},
         {kWysokosc, QString::number(r.height())},
         {kZmaksymalizowane, okno.isMaximized() ? QStringLiteral("1") : QStringLiteral("0")}});
}

void PrzechowalniaOkna::Przywroc(QWidget& okno) const {
    const IniFile ini = IniFile::Wczytaj(sciezkaIni_);
    const auto polozenie = zapisanePolozenie(ini, sekcja_);
    if (!polozenie || !PolozenieDoPrzyjecia(*polozenie, ekrany()))
        return;
    okno.setGeometry(*polozenie);
    if (ini.CzytajFlage(sekcja_, kZmaksymalizowane, false))
        okno.setWindowState(okno.windowState() | Qt::WindowMaximized);
}

} // namespace kw
