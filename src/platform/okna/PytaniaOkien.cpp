/*
 * Forwards both Pytania calls to PokazKomunikat and kw::WybierzPlik with the stored window as
 * parent, so their test hooks apply here too.
 */
#include "platform/okna/PytaniaOkien.h"

#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"

namespace kw {

Odpowiedz PytaniaOkien::Pokaz(const Komunikat& komunikat) {
    return PokazKomunikat(komunikat, rodzic_);
}

WyborPliku PytaniaOkien::WybierzPlik(const ZapytanieOPlik& zapytanie) {
    return kw::WybierzPlik(zapytanie, rodzic_);
}

} // namespace kw
