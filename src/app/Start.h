#pragma once

#include <QStringList>

class QApplication;

namespace kw {

// The program's entry after the application object exists: folder checks, formats, the About
// box, the main window and the message loop. Returns the exit status.
int UruchomKwitarke(QApplication& aplikacja, QStringList argumenty, const QString& folderPliku);

} // namespace kw
