/*
 * The window owns the action and lists it among its own, so with WindowShortcut the key fires only
 * while that window is active.
 */
#include "platform/okna/AkcjaOkna.h"

#include <QAction>
#include <QWidget>

namespace kw {

QAction* AkcjaOkna(QWidget* okno, const char* nazwa, const QString& tytul,
                   const QKeySequence& klawisz) {
    auto* a = new QAction(tytul, okno);
    a->setObjectName(QString::fromLatin1(nazwa));
    a->setShortcut(klawisz);
    a->setShortcutContext(Qt::WindowShortcut);
    okno->addAction(a);
    return a;
}

} // namespace kw
