/*
 * Builds the form-file exceptions as std::runtime_error carrying a Polish message. ZlaLiczba names
 * the file without its directory, together with the line and field numbers and the bad text.
 */
#include "printing/BladWzoru.h"

#include <QFileInfo>

namespace kw {

// toStdString yields UTF-8, which Pytania::Blad turns back with fromUtf8.
BladWzoru::BladWzoru(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}

BladWzoru BladWzoru::NieCzytelny(const QString& plik) {
    return BladWzoru(QStringLiteral("Nie można odczytać pliku formularza \"%1\".").arg(plik));
}

BladWzoru BladWzoru::ZlaLiczba(const QString& plik, int numerWiersza, int numerPola,
                               const QString& pole) {
    return BladWzoru(QStringLiteral("Błąd w pliku formularza \"%1\", wiersz %2, pole %3: "
                                    "\"%4\" nie jest liczbą całkowitą.")
                         .arg(QFileInfo(plik).fileName())
                         .arg(numerWiersza)
                         .arg(numerPola)
                         .arg(pole));
}

} // namespace kw
