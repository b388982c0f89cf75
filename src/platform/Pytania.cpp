/*
 * The convenience calls each build a standard Komunikat and pass it through the one virtual Pokaz,
 * so a subclass alone decides how the user sees it. PytaniaBezOkien prints each message to
 * standard error and answers with its default.
 */
#include "platform/Pytania.h"

#include <cstdio>

namespace kw {

void Pytania::Blad(const QString& tekst) {
    Pokaz(KomunikatBledu(tekst));
}

void Pytania::Blad(const std::exception& blad) {
    Blad(QString::fromUtf8(blad.what()));
}

void Pytania::Informacja(const QString& tekst) {
    Pokaz(KomunikatInformacji(tekst));
}

void Pytania::Uwaga(const QString& tekst, const QString& tytul) {
    Pokaz(KomunikatUwagi(tekst, tytul));
}

bool Pytania::Zapytaj(const QString& tekst, const QString& tytul) {
    // Only Tak counts as yes; Nie, Anuluj and Ok all give false.
    return Pokaz(KomunikatPytania(tekst, tytul)) == Odpowiedz::Tak;
}

Odpowiedz PytaniaBezOkien::Pokaz(const Komunikat& k) {
    // Once set, the flag is never cleared, so a single error anywhere in the run keeps BylBlad
    // true.
    if (k.ikona == Ikona::Blad)
        bylBlad_ = true;
    QString tekst = k.tekst;
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "%s: %s\n", k.tytul.trimmed().toUtf8().constData(),
                 tekst.toUtf8().constData());
    return k.domyslna;
}

WyborPliku PytaniaBezOkien::WybierzPlik(const ZapytanieOPlik&) {
    return {};
}

} // namespace kw
