/*
 * Sets the wait cursor on construction and restores it on destruction. It remembers whether it set
 * one, so a run without a GUI application restores nothing.
 */
#include "platform/KursorKlepsydry.h"

#include <QCursor>
#include <QGuiApplication>

namespace kw {

KursorKlepsydry::KursorKlepsydry() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ustawiony_ = true;
}

KursorKlepsydry::~KursorKlepsydry() {
    if (ustawiony_)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace kw
