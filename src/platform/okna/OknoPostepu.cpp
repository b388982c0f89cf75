/*
 * A progress dialog for work that runs on the GUI thread. Each Krok updates the label and bar,
 * shows the window the first time and processes pending events. Przerwano processes events too and
 * reports whether a stop was asked for. The button and closing the window both go through reject,
 * which only records the request; the work itself must poll Przerwano and stop.
 */
#include "platform/okna/OknoPostepu.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw {

OknoPostepu::OknoPostepu(const QString& tytul, QWidget* rodzic, Przerywanie przerywanie)
    : QDialog(rodzic), lblKrok_(new QLabel(this)), pbPostep_(new QProgressBar(this)),
      przerywanie_(przerywanie) {
    setObjectName(QStringLiteral("OknoPostepu"));
    setWindowTitle(tytul);
    lblKrok_->setObjectName(QStringLiteral("lblKrok"));
    pbPostep_->setObjectName(QStringLiteral("pbPostep"));
    auto* btnPrzerwij = new QPushButton(QStringLiteral("Przerwij"), this);
    btnPrzerwij->setObjectName(QStringLiteral("btnPrzerwij"));
    // This reaches the overridden reject, so the click only sets the flag and never closes the
    // dialog.
    connect(btnPrzerwij, &QPushButton::clicked, this, &OknoPostepu::reject);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lblKrok_);
    uklad->addWidget(pbPostep_);
    uklad->addWidget(btnPrzerwij, 0, Qt::AlignRight);
    btnPrzerwij->setVisible(przerywanie == Przerywanie::Mozliwe);
    setMinimumWidth(360);
}

void OknoPostepu::Krok(const QString& opis, int wykonano, int razem) {
    lblKrok_->setText(opis);
    // razem 0 gives the range 0..0, which QProgressBar shows as a busy indicator.
    pbPostep_->setRange(0, razem);
    pbPostep_->setValue(wykonano);
    if (!isVisible())
        show();
    // The work runs on this thread: the button is heard only between its steps.
    QCoreApplication::processEvents();
}

bool OknoPostepu::Przerwano() {
    QCoreApplication::processEvents();
    return przerwano_;
}

void OknoPostepu::reject() {
    // When stopping is not possible, Esc and closing do nothing and the window stays up.
    if (przerywanie_ == Przerywanie::Niemozliwe)
        return;
    przerwano_ = true;
    lblKrok_->setText(QStringLiteral("Przerywanie…"));
}

} // namespace kw
