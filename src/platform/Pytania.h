#pragma once

#include "platform/Komunikat.h"

#include <exception>

namespace kw {

// How logic talks to the user: it informs, warns, asks and lets the user pick a file, and never
// opens a window itself. Windows answer through message boxes; unattended runs without any.
class Pytania {
public:
    virtual ~Pytania() = default;

    virtual Odpowiedz Pokaz(const Komunikat& komunikat) = 0;
    virtual WyborPliku WybierzPlik(const ZapytanieOPlik& zapytanie) = 0;

    void Blad(const QString& tekst);
    // An error of the table engine or the system that no step handles itself.
    void Blad(const std::exception& blad);
    void Informacja(const QString& tekst);
    void Uwaga(const QString& tekst, const QString& tytul = QStringLiteral("UWAGA !"));
    bool Zapytaj(const QString& tekst, const QString& tytul = QStringLiteral(" PYTANIE"));
};

// For runs nobody watches (AUTO, the command line): every message goes to standard error, every
// question takes its default answer, no file is picked. Remembers whether an error was shown,
// so the run can end with a failure.
class PytaniaBezOkien : public Pytania {
public:
    Odpowiedz Pokaz(const Komunikat& komunikat) override;
    WyborPliku WybierzPlik(const ZapytanieOPlik& zapytanie) override;

    bool BylBlad() const { return bylBlad_; }

private:
    bool bylBlad_ = false;
};

} // namespace kw
