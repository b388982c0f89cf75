/*
 * Starts external programs through one replaceable function, which is QProcess::startDetached by
 * default, and opens files and the help page through it. The help page is found without regard to
 * case in the program folder, and failures are reported through `pytania`.
 */
#include "platform/Pomoc.h"

#include "platform/Paths.h"
#include "platform/Pytania.h"

#include <QFileInfo>
#include <QProcess>
#include <utility>

namespace kw {
namespace {

UruchomienieProgramu& uruchamianie() {
    static UruchomienieProgramu instance = [](const QString& program,
                                              const QStringList& argumenty) {
        return QProcess::startDetached(program, argumenty);
    };
    return instance;
}

} // namespace

UruchomienieProgramu ZamienUruchamianie(UruchomienieProgramu uruchomienie) {
    // Returning the previous function lets a test put it back afterwards.
    return std::exchange(uruchamianie(), std::move(uruchomienie));
}

bool OtworzWAplikacji(const QString& plik) {
    return uruchamianie()(QStringLiteral("xdg-open"), {plik});
}

bool OtworzPomoc(const QString& folderProgramu, Pytania& pytania) {
    const QString strona = ZnajdzPlik(folderProgramu, PlikPomocy);
    // isFile is false both for a missing path and for a folder of that name.
    if (!QFileInfo(strona).isFile()) {
        pytania.Blad(QStringLiteral("Brak pliku pomocy:\n%1").arg(strona));
        return false;
    }
    if (!OtworzWAplikacji(strona)) {
        pytania.Blad(
            QStringLiteral("Nie można otworzyć pomocy w przeglądarce (xdg-open):\n%1").arg(strona));
        return false;
    }
    return true;
}

} // namespace kw
