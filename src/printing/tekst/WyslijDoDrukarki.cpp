#include "printing/tekst/WyslijDoDrukarki.h"

#include "platform/MessageBox.h"
#include "platform/RawSpooler.h"

#include <QFile>

namespace kw {

bool WyslijDoDrukarki(const QString& plik, const QString& drukarka, const QString& tytul,
                      QWidget* rodzic) {
    QFile wydruk(plik);
    if (!wydruk.open(QIODevice::ReadOnly)) {
        PokazBlad(QStringLiteral("Nie można odczytać pliku wydruku \"%1\".").arg(plik), rodzic);
        return false;
    }
    const std::optional<QString> blad = WyslijZadanieSurowe(drukarka, tytul, wydruk.readAll());
    if (blad)
        PokazBlad(*blad, rodzic);
    return !blad;
}

} // namespace kw
