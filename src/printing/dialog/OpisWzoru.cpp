/*
 * Reads a template's four header lines; an unreadable file gives four empty texts.
 */
#include "printing/dialog/OpisWzoru.h"

#include "platform/TextFile.h"
#include "printing/PlikWzoru.h"

namespace kw {
namespace {

QString BezSrednika(const QString& linia) {
    // Removes only one leading semicolon: ";;x" becomes ";x".
    return linia.startsWith(QLatin1Char(';')) ? linia.mid(1) : linia;
}

} // namespace

std::array<QString, 4> CzytajOpisWzoru(const QString& sciezka) {
    const QStringList linie = CzytajLinie(sciezka).value_or(QStringList());
    const bool iglowy = CzyWzorIglowy(sciezka);
    std::array<QString, 4> opis;
    for (int i = 0; i < 4; ++i)
        opis[i] = iglowy ? BezSrednika(linie.value(i)) : linie.value(i);
    return opis;
}

} // namespace kw
