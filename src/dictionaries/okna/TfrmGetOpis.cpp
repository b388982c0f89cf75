/*
 * A fixed-pitch list dialog whose keys are routed so that Enter accepts and Esc rejects both when
 * the list has focus and when the dialog itself has it. The list path goes through the event
 * filter, the dialog path through keyPressEvent, and both share ZamknijKlawiszem. The caller fills
 * the lines, runs the dialog, then reads WybranaLinia.
 */
#include "dictionaries/okna/TfrmGetOpis.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace kw {

TfrmGetOpis::TfrmGetOpis(QWidget* parent) : QDialog(parent), lbLista(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmGetOpis"));
    setWindowTitle(QStringLiteral("Informacja"));
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    resize(560, 320);

    lbLista->setObjectName(QStringLiteral("lbLista"));
    QFont czcionka(QStringLiteral("Courier New"));
    czcionka.setPixelSize(13);
    czcionka.setStyleHint(QFont::Monospace);
    lbLista->setFont(czcionka);
    // Enter belongs to the window, not to the list.
    lbLista->installEventFilter(this);
    connect(lbLista, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(lbLista);
}

void TfrmGetOpis::UstawLinie(const QStringList& linie) {
    lbLista->clear();
    lbLista->addItems(linie);
    // No row is current at the start, so accepting before anything is picked gives an empty line.
    lbLista->setCurrentRow(-1);
}

QString TfrmGetOpis::WybranaLinia() const {
    const QListWidgetItem* wybrana = lbLista->currentItem();
    // A current item alone is not enough; it must also be selected, or the result is empty.
    return wybrana != nullptr && wybrana->isSelected() ? wybrana->text() : QString();
}

bool TfrmGetOpis::ZamknijKlawiszem(int klawisz) {
    switch (klawisz) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        // Any other key is left to the list or the dialog's default handling.
        return false;
    }
}

bool TfrmGetOpis::eventFilter(QObject* obiekt, QEvent* event) {
    if (obiekt == lbLista && event->type() == QEvent::KeyPress &&
        ZamknijKlawiszem(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(obiekt, event);
}

void TfrmGetOpis::keyPressEvent(QKeyEvent* event) {
    if (!ZamknijKlawiszem(event->key()))
        QDialog::keyPressEvent(event);
}

} // namespace kw
