/*
 * Gives the whole application one look: the Fusion style with a cyan and dark-blue palette.
 */
#include "app/Styl.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace kw {

void ZastosujStyl(QApplication& aplikacja) {
    aplikacja.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The palette starts from defaults, so any role not set here keeps its default. Setting a role
    // without a group sets it for every group, and the three Disabled lines then turn only those
    // roles grey.
    QPalette p;
    const QColor cyjan(0xD8, 0xF0, 0xF4);
    const QColor granat(0x0B, 0x2A, 0x5B);
    p.setColor(QPalette::Window, cyjan);
    p.setColor(QPalette::WindowText, granat);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xEC, 0xF8, 0xFA));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, QColor(0xB8, 0xE2, 0xEA));
    p.setColor(QPalette::ButtonText, granat);
    p.setColor(QPalette::Highlight, granat);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    aplikacja.setPalette(p);
}

} // namespace kw
