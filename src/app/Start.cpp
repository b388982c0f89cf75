/*
 * Starts the program once the application object exists and returns its exit status. It finds the
 * program folder, builds the environment from the arguments, and stops early when that folder is a
 * distribution folder. Otherwise it sets number and date formats, the style and the help key
 * before any window exists. The About box, when requested, runs modally before the main window is
 * built. The main window's creation and its entry check can each end the run before the message
 * loop starts.
 */
#include "app/Start.h"

#include "app/Oprogram.h"
#include "app/Styl.h"
#include "app/main/TFrmMain.h"
#include "platform/okna/KlawiszPomocy.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"
#include "przelew/Srodowisko.h"

#include <QApplication>

namespace kw {
namespace {

constexpr int Niepowodzenie = 1;

// An automatic run has nobody to click the box away: it says why on standard error and fails.
int odmowaZFolderuDystrybucji(const Srodowisko& srodowisko) {
    const Komunikat komunikat{KomunikatDystrybucji, QStringLiteral("UWAGA"), Ikona::Ostrzezenie,
                              Przyciski::Ok, Odpowiedz::Ok};
    if (!srodowisko.TrybAutomatyczny()) {
        PokazKomunikat(komunikat);
        // The user has already seen the warning on screen, so an ordinary run ends with status 0.
        return 0;
    }
    PytaniaBezOkien().Pokaz(komunikat);
    return Niepowodzenie;
}

} // namespace

int UruchomKwitarke(QApplication& aplikacja, QStringList argumenty, const QString& folderPliku) {
    const QString folder = UstalFolderProgramu(argumenty, folderPliku);
    const Srodowisko srodowisko = InicjujSrodowisko(folder, argumenty);
    if (FolderDystrybucji(folder))
        return odmowaZFolderuDystrybucji(srodowisko);
    UstawFormatyLiczbIDat();
    ZastosujStyl(aplikacja);
    InstalujKlawiszPomocy(folder);
    if (srodowisko.PokazacOProgramie()) {
        TAboutBox oProgramie(srodowisko);
        UruchomModalnie(oProgramie);
    }
    TFrmMain okno(srodowisko);
    if (!okno.FormCreate())
        return srodowisko.TrybAutomatyczny() ? Niepowodzenie : 0;
    if (!okno.SprawdzWejscie())
        return Niepowodzenie;
    okno.show();
    const int kod = aplikacja.exec();
    // In automatic mode the window's own result replaces the message loop's status.
    return srodowisko.TrybAutomatyczny() ? okno.KodTrybuAutomatycznego() : kod;
}

} // namespace kw
