#pragma once

#include "printing/ParametryDruku.h"
#include "printing/SekwencjaWydruku.h"

#include <array>
#include <functional>
#include <optional>

namespace kw {

// Where a transfer of a series is loaded before it is printed: the main window's fields, which
// the history row and the batch row are then written from.
struct EkranPrzelewu {
    std::function<TTransfer()> przelew;          // as shown
    std::function<void(const TTransfer&)> ustaw; // shown from now on
};

// The kind a transfer of a batch or a package is printed as: TYP_WYDRUK in capitals, "WZZ",
// "WZP", "WZO" or blank; nothing for any other kind, which is not printed.
std::optional<QString> RodzajDoDruku(const QString& typWydruku);

// Prints transfers one after another, each through the print sequence. The first transfer of a
// kind asks `uczestnik` for the template (the print dialog, or one given beforehand) and keeps
// the choices for the kind; later transfers of the kind take them without asking. Cancelling
// that choice ends the series, and the transfer in hand is not printed.
class SeriaWydruku {
public:
    SeriaWydruku(Ustawienia& ustawienia, QString plikKonfiguracji, Drukarka& drukarka,
                 UczestnikWydruku& uczestnik);

    // Loads the transfer where it is printed from, then prints it from there.
    WynikWydruku Drukuj(const EkranPrzelewu& ekran, const TTransfer& przelew);
    // Prints the transfer as its kind wants; a transfer of another kind is skipped (cancelled).
    WynikWydruku Drukuj(const TTransfer& przelew);
    // The user cancelled a choice: nothing more is to be printed.
    bool Zakonczona() const { return zakonczona_; }

private:
    class Uczestnik;

    Ustawienia& ustawienia_;
    QString plikKonfiguracji_;
    Drukarka& drukarka_;
    UczestnikWydruku& uczestnik_;
    std::array<std::optional<TParametryDruku>, 4> sloty_;
    bool zakonczona_ = false;
};

} // namespace kw
