/*
 * Runs the history window's delete, export and print commands. Each opens its dialog, then passes
 * the table and the chosen range to the history routines, and shows any thrown std::exception
 * through a questions object tied to the window. The delete and export dialogs are preset from
 * memory kept for the whole run (a function-local static) and from the window's state. They write
 * the user's choices back to both only on OK, so the next opening repeats them.
 */
#include "history/okna/PoleceniaHistorii.h"

#include "history/EksportZapisow.h"
#include "history/UsuwanieZapisow.h"
#include "history/ZestawienieHistorii.h"
#include "history/okna/TFrmUsunHist.h"
#include "history/okna/TfrmZestawHistorii.h"
#include "platform/Paths.h"
#include "platform/okna/PytaniaOkien.h"
#include "printing/okna/DrukarkaQt.h"

namespace kw {
namespace {

// The dialog of `tryb` preset from the run's choices and the window's range; on OK both take
// the dialog's choices.
std::optional<WyborUsunHist> Wybierz(TrybUsunHist tryb, bool& pojedynczy, StanHistorii& stan,
                                     QWidget* rodzic) {
    // The spreadsheet choice sits in shared memory, so delete and export preset it from each
    // other's last OK.
    PamiecPolecenHistorii& pamiec = PamiecHistorii();
    WyborUsunHist w{pojedynczy, pamiec.doArkusza, stan.DataUsuwaniaOD, stan.DataUsuwaniaDO};
    // On Cancel nothing is written back: `pojedynczy`, the memory and the range keep their old
    // values.
    if (!UsunHist(tryb, w, rodzic))
        return std::nullopt;
    pojedynczy = w.pojedynczy;
    pamiec.doArkusza = w.doArkusza;
    stan.DataUsuwaniaOD = w.od;
    stan.DataUsuwaniaDO = w.do_;
    return w;
}

WyborZapisow Zapisy(const WyborUsunHist& w) {
    return {w.pojedynczy, w.od, w.do_};
}

} // namespace

PamiecPolecenHistorii& PamiecHistorii() {
    // Built on the first call and kept until the program ends, independent of any window.
    static PamiecPolecenHistorii pamiec;
    return pamiec;
}

bool UsunZapisyHistorii(QWidget* rodzic, const OtoczenieHistorii&, dbf::Table& historia,
                        StanHistorii& stan) {
    const auto w = Wybierz(TrybUsunHist::Usuwanie, PamiecHistorii().usunPojedynczy, stan, rodzic);
    if (!w)
        return false;
    PytaniaOkien pytania(rodzic);
    try {
        // The deletion's own result is returned; a thrown error is shown and counts as no
        // deletion, so the caller does not refresh its actions.
        return UsunZapisy(historia, Zapisy(*w), pytania);
    } catch (const std::exception& blad) {
        pytania.Blad(blad);
    }
    return false;
}

void EksportujZapisyHistorii(QWidget* rodzic, const OtoczenieHistorii& otoczenie,
                             dbf::Table& historia, StanHistorii& stan) {
    const auto w = Wybierz(TrybUsunHist::Eksport, PamiecHistorii().eksportPojedynczy, stan, rodzic);
    if (!w)
        return;
    PytaniaOkien pytania(rodzic);
    try {
        EksportujZapisy(historia, Zapisy(*w), w->doArkusza, otoczenie.folderProgramu,
                        PamiecHistorii().plikEksportu, pytania);
    } catch (const std::exception& blad) {
        pytania.Blad(blad);
    }
}

void DrukujZestawienieHistorii(QWidget* rodzic, const OtoczenieHistorii& otoczenie,
                               dbf::Table& historia, StanHistorii& stan) {
    // Without a printer provider, or when the statement dialog is cancelled, nothing is printed
    // and no error is shown.
    if (!otoczenie.drukarka || !ZestawHistorii(stan, rodzic))
        return;
    try {
        DrukarkaQt drukarka(otoczenie.drukarka());
        WydrukujZestawienieHistorii(ZnajdzPlik(otoczenie.folderProgramu, WzorZestawieniaHistorii),
                                    historia, stan, otoczenie.ustawienia, drukarka);
    } catch (const std::exception& blad) {
        PytaniaOkien(rodzic).Blad(blad);
    }
}

} // namespace kw
