/*
 * Prints a series of transfers through DrukujPrzelew and remembers the template choice for each
 * print kind in one of four slots. Each Drukuj wraps the caller's participant in a Uczestnik bound
 * to that kind's slot. The wrapper either replays the stored parameters or asks once and stores
 * the answer. A cancelled choice sets zakonczona_, and from then on every Drukuj returns a
 * default, cancelled result.
 */
#include "printing/SeriaWydruku.h"

#include <QFileInfo>
#include <algorithm>

namespace kw {
namespace {

// The empty fourth entry is the slot for a blank TYP_WYDRUK; a kind that is not listed gives the
// array size, 4.
const std::array<QString, 4> RodzajeSlotow = {RodzajPrzelewu::ZUS, RodzajPrzelewu::Podatek,
                                              RodzajPrzelewu::Ogolny, QString()};

std::size_t slotRodzaju(const QString& rodzaj) {
    return static_cast<std::size_t>(std::find(RodzajeSlotow.begin(), RodzajeSlotow.end(), rodzaj) -
                                    RodzajeSlotow.begin());
}

} // namespace

std::optional<QString> RodzajDoDruku(const QString& typWydruku) {
    // " wzp " becomes "WZP"; a type made only of spaces trims to empty and takes the fourth slot.
    const QString rodzaj = typWydruku.trimmed().toUpper();
    if (slotRodzaju(rodzaj) == RodzajeSlotow.size())
        return std::nullopt;
    return rodzaj;
}

// Stands between the sequence and the caller's participant: answers the template choice from
// the kind's slot when it is filled, and fills it from the caller's choice otherwise.
class SeriaWydruku::Uczestnik : public UczestnikWydruku {
public:
    Uczestnik(SeriaWydruku& seria, std::optional<TParametryDruku>& slot)
        : seria_(seria), slot_(slot) {}

    Pytania& pytania() override { return seria_.uczestnik_.pytania(); }
    std::optional<QString> WzorDoWydruku(const QString& rodzaj, OpcjeWydruku& opcje) override {
        Ustawienia& u = seria_.ustawienia_;
        if (slot_) {
            // The stored parameters overwrite the shared settings and the options, so later
            // transfers of the kind print with the first transfer's choices.
            PrzywrocParametry(*slot_, u, opcje);
            return slot_->RWzor;
        }
        const std::optional<QString> wzor = seria_.uczestnik_.WzorDoWydruku(rodzaj, opcje);
        if (!wzor) {
            seria_.zakonczona_ = true;
            return std::nullopt;
        }
        // Without a template the next transfer of the kind asks again.
        if (QFileInfo(*wzor).isFile())
            slot_ = ZapamietajParametry(*wzor, opcje, u);
        return wzor;
    }
    bool UstawDrukarkeIglowa(Ustawienia& u) override {
        return seria_.uczestnik_.UstawDrukarkeIglowa(u);
    }
    void PrzedRysowaniem() override { seria_.uczestnik_.PrzedRysowaniem(); }
    void PoWydruku(const OpcjeWydruku& opcje) override { seria_.uczestnik_.PoWydruku(opcje); }

private:
    SeriaWydruku& seria_;
    std::optional<TParametryDruku>& slot_;
};

SeriaWydruku::SeriaWydruku(Ustawienia& ustawienia, QString plikKonfiguracji, Drukarka& drukarka,
                           UczestnikWydruku& uczestnik)
    : ustawienia_(ustawienia), plikKonfiguracji_(std::move(plikKonfiguracji)), drukarka_(drukarka),
      uczestnik_(uczestnik) {}

WynikWydruku SeriaWydruku::Drukuj(const EkranPrzelewu& ekran, const TTransfer& przelew) {
    // The transfer is written to the screen and read back, so the print uses the fields exactly as
    // they are shown.
    ekran.ustaw(przelew);
    return Drukuj(ekran.przelew());
}

WynikWydruku SeriaWydruku::Drukuj(const TTransfer& przelew) {
    const std::optional<QString> rodzaj = RodzajDoDruku(przelew.TYP_WYDRUK);
    if (zakonczona_ || !rodzaj)
        return {};
    // The slot is passed by reference, so a choice stored during this print stays in sloty_ for
    // later transfers of the kind.
    Uczestnik uczestnik(*this, sloty_[slotRodzaju(*rodzaj)]);
    return DrukujPrzelew({przelew, ustawienia_, plikKonfiguracji_}, *rodzaj, drukarka_, uczestnik);
}

} // namespace kw
