/*
 * Opens the help page two ways: F1 pressed anywhere in the application, and a Pomoc button. Both
 * call OtworzPomoc with a PytaniaOkien over the current top-level window, so any message it raises
 * appears over that window.
 */
#include "platform/okna/KlawiszPomocy.h"

#include "platform/Pomoc.h"
#include "platform/okna/PytaniaOkien.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kw {

KlawiszPomocy::KlawiszPomocy(QString folderProgramu, QObject* rodzic)
    : QObject(rodzic), folderProgramu_(std::move(folderProgramu)) {}

bool KlawiszPomocy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Anything other than an F1 press on a widget passes on unchanged. A handled F1 returns true,
    // so no widget also acts on it.
    if (zdarzenie->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(zdarzenie)->key() != Qt::Key_F1 || !obiekt->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(obiekt);
    PytaniaOkien pytania(widget->window());
    OtworzPomoc(folderProgramu_, pytania);
    return true;
}

void InstalujKlawiszPomocy(const QString& folderProgramu) {
    // The filter is parented to qApp, which deletes it at shutdown.
    qApp->installEventFilter(new KlawiszPomocy(folderProgramu, qApp));
}

QPushButton* PrzyciskPomocy(const QString& folderProgramu, QWidget* rodzic) {
    auto* przycisk = new QPushButton(QStringLiteral("Pomoc"), rodzic);
    przycisk->setObjectName(QStringLiteral("bbtnPomoc"));
    przycisk->setToolTip(QStringLiteral("Opis programu w przeglądarce (F1)"));
    QObject::connect(przycisk, &QPushButton::clicked, przycisk, [folderProgramu, przycisk] {
        PytaniaOkien pytania(przycisk->window());
        OtworzPomoc(folderProgramu, pytania);
    });
    return przycisk;
}

} // namespace kw
