#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kw {

class Pytania;

inline const QString PlikPomocy = QStringLiteral("Kwitarka.html");

// Starts a program detached from this one; false when it could not be started.
using UruchomienieProgramu =
    std::function<bool(const QString& program, const QStringList& argumenty)>;

// Tests put a recorder in place of the real start; returns the one replaced.
UruchomienieProgramu ZamienUruchamianie(UruchomienieProgramu uruchomienie);

// Opens the file in the desktop's default application for its kind (xdg-open), without waiting;
// false when that could not be started. The path is one argument, never a command line.
bool OtworzWAplikacji(const QString& plik);

// Opens the help page of the program folder in the desktop's browser (xdg-open). The path is
// one argument of the started program, never a command line.
bool OtworzPomoc(const QString& folderProgramu, Pytania& pytania);

} // namespace kw
