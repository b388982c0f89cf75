/*
 * Starts the archive module. It sets the application name and the number and date formats, then
 * works out the program folder from the command-line arguments and the executable's folder. It
 * then installs the help key and shows the archive window with what it finds around it.
 */
#include "archiver/OtoczenieArchiwum.h"
#include "archiver/okna/TFrmArchiwizacja.h"
#include "platform/okna/KlawiszPomocy.h"
#include "przelew/Srodowisko.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kwitarka"));
    QStringList argumenty = QApplication::arguments();
    // The first argument is the program itself; only the rest go to UstalFolderProgramu.
    argumenty.removeFirst();
    kw::UstawFormatyLiczbIDat();
    const QString folder = kw::UstalFolderProgramu(argumenty, QApplication::applicationDirPath());
    kw::InstalujKlawiszPomocy(folder);
    kw::TFrmArchiwizacja okno(kw::UstalOtoczenie(folder));
    okno.show();
    return QApplication::exec();
}
