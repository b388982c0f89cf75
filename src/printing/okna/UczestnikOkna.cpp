/*
 * Connects the print sequence to the windows. WzorDoWydruku runs the print dialog with a preview
 * of the current transfer, UstawDrukarkeIglowa runs the dot-matrix settings, and PoWydruku hands
 * the options on to the callback.
 */
#include "printing/okna/UczestnikOkna.h"

#include "printing/okna/TPodgladFrm.h"
#include "printing/okna/UstawWydrukTekstowy.h"
#include "printing/okna/WybierzWzor.h"

namespace kw {

UczestnikOkna::UczestnikOkna(OtoczenieWydruku otoczenie, Pytania& pytania, QWidget* rodzic,
                             bool bezZbiorowki, std::function<void(const OpcjeWydruku&)> poWydruku)
    : o_(std::move(otoczenie)), pytania_(pytania), rodzic_(rodzic), bezZbiorowki_(bezZbiorowki),
      poWydruku_(std::move(poWydruku)) {}

std::optional<QString> UczestnikOkna::WzorDoWydruku(const QString& rodzaj, OpcjeWydruku& opcje) {
    Ustawienia& u = o_.ustawienia;
    // The transfer is taken once, so the preview shows the same one for the whole dialog; the
    // lambda refers to this local and must not outlive the call.
    const TTransfer przelew = o_.przelew();
    // Loaded from a table, the transfer is no reuse of the history.
    KontekstDrukowania kontekst{
        u, o_.folderProgramu, o_.plikKonfiguracji, rodzaj, false, &o_.drukarka(), [&] {
            PokazPodglad(u.WzorWydruku, przelew, u, rodzic_);
        }};
    if (!WybierzWzorWydruku(kontekst, opcje, bezZbiorowki_, rodzic_))
        return std::nullopt;
    return u.WzorWydruku;
}

bool UczestnikOkna::UstawDrukarkeIglowa(Ustawienia& u) {
    return UstawWydrukTekstowy(u.Drukarka, u.PolskieZnaki, u.NiePokazujDrukarka, rodzic_);
}

void UczestnikOkna::PoWydruku(const OpcjeWydruku& opcje) {
    poWydruku_(opcje);
}

} // namespace kw
