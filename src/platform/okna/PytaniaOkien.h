#pragma once

#include "platform/Pytania.h"

class QWidget;

namespace kw {

// The questions of logic asked in message boxes and file dialogs over a window.
class PytaniaOkien : public Pytania {
public:
    explicit PytaniaOkien(QWidget* rodzic = nullptr) : rodzic_(rodzic) {}

    Odpowiedz Pokaz(const Komunikat& komunikat) override;
    WyborPliku WybierzPlik(const ZapytanieOPlik& zapytanie) override;

private:
    QWidget* rodzic_;
};

} // namespace kw
