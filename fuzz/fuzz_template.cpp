// Any bytes as a graphic template, under settings taken from the first bytes: the interpreter
// draws or reports a number that is not an integer, on the printer path and the preview path.
#include "platform/Cp1250.h"
#include "printing/BladWzoru.h"
#include "printing/InterpreterWzoru.h"
#include "printing/RecordingCanvas.h"

#include <cstddef>
#include <cstdint>

namespace {

bool Bit(const uint8_t* data, size_t size, size_t n) {
    // Bit n is bit n%8 of byte n/8, and bits past the end read as false. For example, n = 10 reads
    // bit 2 of byte 1.
    return size > n / 8 && (data[n / 8] >> (n % 8)) & 1;
}

kw::Ustawienia Ustawienia(const uint8_t* data, size_t size) {
    kw::Ustawienia u;
    bool* flagi[] = {&u.DrukujKolor,     &u.TylkoCzerwony,     &u.Cieniowanie,
                     &u.DrukujZnaczniki, &u.MniejszyOdstepBR,  &u.DrukujJednaStrona,
                     &u.DrukujTylkoDwie, &u.DrukujTylkoGorne,  &u.DrukujTylkoJeden,
                     &u.DrukujTylkoLewy, &u.CalyPodgladWydruku};
    size_t n = 0;
    // The eleven flags take bits 0 to 10 in list order. That uses all of the first byte and three
    // bits of the second.
    for (bool* f : flagi)
        *f = Bit(data, size, n++);
    // Bytes 2, 3 and 4 set the line factor and the margins. When the input is shorter, the line
    // factor falls back to 10 and the margins to 0.
    u.FaktorLinii = size > 2 ? data[2] : 10;
    u.MarginesLewy = size > 3 ? data[3] : 0;
    u.MarginesGorny = size > 4 ? data[4] : 0;
    return u;
}

void Rysuj(const QStringList& linie, const kw::Ustawienia& u, kw::PolitykaWzoru polityka, int rx,
           int ry) {
    kw::RecordingCanvas canvas(rx, ry);
    // Each field's value is its code doubled; for example, "KWOTA" becomes "KWOTAKWOTA".
    const kw::WartosciPol wartosci = [](const QString& kod) { return kod + kod; };
    try {
        kw::InterpreterWzoru(canvas, u, polityka, wartosci, QStringLiteral("fuzz.wzo"))
            .Wykonaj(linie);
    } catch (const kw::BladWzoru&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // At most six bytes serve as the header. The rest is decoded from CP1250 and split at
    // newlines, so an input of six bytes or fewer yields a single empty line.
    const size_t naglowek = size < 6 ? size : 6;
    const kw::Ustawienia u = Ustawienia(data, naglowek);
    const QString tekst = kw::fromCp1250(reinterpret_cast<const char*>(data + naglowek),
                                         static_cast<qsizetype>(size - naglowek));
    const QStringList linie = tekst.split(QLatin1Char('\n'));
    // Byte 5 gives a resolution of 1 + 10·byte, from 1 (byte 0) to 2551 (byte 255). Without a byte
    // 5, the resolution is 600.
    const int rx = size > 5 ? 1 + data[5] * 10 : 600;
    // The same lines are drawn twice: on the printer path at rx by 300, then on the preview path
    // at 96 by rx. That lets either axis take the fuzzed resolution.
    Rysuj(linie, u, kw::PolitykaWzoru::Wydruk(), rx, 300);
    Rysuj(linie, u, kw::PolitykaWzoru::Podglad(u.CalyPodgladWydruku), 96, rx);
    return 0;
}
