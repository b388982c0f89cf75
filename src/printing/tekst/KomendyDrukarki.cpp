/*
 * Builds the command bytes that open and close a dot-matrix print. Esc puts ESC before each
 * command, and the two emulation helpers add the pitch and spacing commands in their own command
 * sets. PoczatekWydruku goes before the first printed line and KoniecWydruku after the last.
 */
#include "printing/tekst/KomendyDrukarki.h"

#include <QtGlobal>
#include <initializer_list>

namespace kw {

namespace {

constexpr char ESC = 27;
constexpr char NUL = 0;
constexpr char DC2 = 18;

QByteArray Esc(std::initializer_list<char> bajty) {
    QByteArray komenda(1, ESC);
    for (const char b : bajty)
        komenda += b;
    return komenda;
}

QByteArray UstawieniaIBM(bool dwanascieCpi) {
    return Esc({'P', NUL}) + (dwanascieCpi ? Esc({':'}) : QByteArray(1, DC2)) + Esc({'3', '$'});
}

QByteArray UstawieniaEpson(bool dwanascieCpi) {
    return Esc({'p', NUL}) + (dwanascieCpi ? Esc({'M'}) : Esc({'P'})) + Esc({'2'});
}

} // namespace

QByteArray PoczatekWydruku(const Ustawienia& ustawienia) {
    const QByteArray wspolne = Esc({'E'}) + Esc({'O'});
    if (ustawienia.Drukarka == QLatin1String("I"))
        return wspolne + UstawieniaIBM(ustawienia.Czcionka12CPI);
    return wspolne + UstawieniaEpson(ustawienia.Czcionka12CPI);
}

QByteArray KoniecWydruku(const Ustawienia& ustawienia) {
    // The feed amount goes out as one byte, so Przesuw is clamped to 0..255; e.g. 300 becomes 255
    // and -5 becomes 0.
    const char przesuw = static_cast<char>(qBound(0, ustawienia.Przesuw, 255));
    return Esc({'F'}) + Esc({'3', przesuw}) + "\r\n";
}

} // namespace kw
