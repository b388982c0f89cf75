#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

namespace kw {

// A command of a window, named for tests, with its key working while the window has focus.
QAction* AkcjaOkna(QWidget* okno, const char* nazwa, const QString& tytul,
                   const QKeySequence& klawisz = {});

} // namespace kw
