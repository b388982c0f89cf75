/*
 * Reads the print file whole and passes its bytes to WyslijZadanieSurowe; any error text that call
 * returns goes to pytania.Blad and makes the result false.
 */
#include "printing/tekst/WyslijDoDrukarki.h"

#include "platform/Pytania.h"
#include "platform/RawSpooler.h"

#include <QFile>

namespace kw {

bool WyslijDoDrukarki(const QString& plik, const QString& drukarka, const QString& tytul,
                      Pytania& pytania) {
    QFile wydruk(plik);
    if (!wydruk.open(QIODevice::ReadOnly)) {
        pytania.Blad(QStringLiteral("Nie można odczytać pliku wydruku \"%1\".").arg(plik));
        return false;
    }
    const std::optional<QString> blad = WyslijZadanieSurowe(drukarka, tytul, wydruk.readAll());
    if (blad)
        pytania.Blad(*blad);
    return !blad;
}

} // namespace kw
