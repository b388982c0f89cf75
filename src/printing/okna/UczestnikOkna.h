#pragma once

#include "printing/SekwencjaWydruku.h"

#include <functional>

class QPrinter;
class QWidget;

namespace kw {

// What a window prints with: the settings, the program folder with CONFIG.INI, the program's
// printer and the transfer on screen, which the preview shows.
struct OtoczenieWydruku {
    Ustawienia& ustawienia;
    QString folderProgramu;
    QString plikKonfiguracji;
    std::function<QPrinter&()> drukarka;
    std::function<TTransfer()> przelew;
};

// A window's part in the print sequence for a transfer loaded from a table: the print dialog
// with the print presets of the settings (its batch box disabled when `bezZbiorowki`), the
// dot-matrix settings, and `poWydruku` only after the transfer was printed.
class UczestnikOkna : public UczestnikWydruku {
public:
    UczestnikOkna(OtoczenieWydruku otoczenie, Pytania& pytania, QWidget* rodzic, bool bezZbiorowki,
                  std::function<void(const OpcjeWydruku&)> poWydruku);

    Pytania& pytania() override { return pytania_; }
    std::optional<QString> WzorDoWydruku(const QString& rodzaj, OpcjeWydruku& opcje) override;
    bool UstawDrukarkeIglowa(Ustawienia& ustawienia) override;
    void PoWydruku(const OpcjeWydruku& opcje) override;

private:
    OtoczenieWydruku o_;
    Pytania& pytania_;
    QWidget* rodzic_;
    bool bezZbiorowki_;
    std::function<void(const OpcjeWydruku&)> poWydruku_;
};

} // namespace kw
