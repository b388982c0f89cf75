#pragma once

#include "printing/ZrodloWydruku.h"
#include "printing/dialog/KontekstDrukowania.h"

#include <optional>

namespace kw {

class Drukarka;
class Pytania;

// Whoever prints a transfer: the main window with its dialogs, or an unattended run with a
// template given beforehand.
class UczestnikWydruku {
public:
    virtual ~UczestnikWydruku() = default;

    virtual Pytania& pytania() = 0;
    // The template for the kind ("@" in front: for GIF files) and the options: the print dialog
    // or a template given beforehand. Nothing when the user cancelled.
    virtual std::optional<QString> WzorDoWydruku(const QString& rodzaj, OpcjeWydruku& opcje) = 0;
    // The dot-matrix printer's settings before a text-mode print; false when cancelled.
    virtual bool UstawDrukarkeIglowa(Ustawienia& ustawienia) = 0;
    // Right before drawing (the main window remembers the title lines).
    virtual void PrzedRysowaniem() {}
    // Only after the transfer was printed or saved: the batch offer and the history row.
    virtual void PoWydruku(const OpcjeWydruku& opcje) = 0;
};

enum class StanWydruku { Wykonany, Anulowany, Nieudany };

struct WynikWydruku {
    StanWydruku stan = StanWydruku::Anulowany;
    QString powod; // what failed, as told to the user
    OpcjeWydruku opcje;
};

// The checks, the template, the drawing on the printer, then the batch and the history.
WynikWydruku DrukujPrzelew(const ZrodloWydruku& zrodlo, const QString& rodzaj, Drukarka& drukarka,
                           UczestnikWydruku& uczestnik);

// The same road to a file: the checks, the file name and its type, the template ("@" + rodzaj),
// then a PDF document of every page, or the page images converted to a GIF file and its "_2"
// sibling; then the batch and the history.
WynikWydruku ZapiszPrzelewDoPliku(const ZrodloWydruku& zrodlo, const QString& rodzaj,
                                  const QString& folderDanych, UczestnikWydruku& uczestnik);

// The envelope of the transfer: "koperta.kop" of the program folder on the printer. Its
// margins are the sender's for this print only; the print margins of transfers stay as they
// are. Throws BladWzoru.
void DrukujKoperte(const ZrodloWydruku& zrodlo, const QString& folderProgramu, Drukarka& drukarka);

} // namespace kw
