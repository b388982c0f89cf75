/*
 * A full-screen preview that draws the template anew in every paintEvent through a PainterCanvas
 * over the window. PodgladPrzel reads the file and draws with a copy of the settings, and a
 * template error is shown once per distinct message. The window keeps references to the transfer
 * and the settings, so they must outlive it; PokazPodglad keeps it on the stack for the length of
 * the modal run.
 */
#include "printing/okna/TPodgladFrm.h"

#include "platform/KursorKlepsydry.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"
#include "printing/BladWzoru.h"
#include "printing/PainterCanvas.h"
#include "printing/PlikWzoru.h"
#include "printing/ZrodloWydruku.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace kw {

void PodgladPrzel(const QString& wzor, Canvas& canvas, const TTransfer& przelew,
                  const Ustawienia& ustawienia) {
    KursorKlepsydry klepsydra;
    const QStringList linie = CzytajWzor(wzor);
    // Drawing gets its own copy, so the caller's const settings are never changed by it.
    Ustawienia kopia = ustawienia;
    RysujPrzelew(canvas, linie, wzor, ZrodloWydruku{przelew, kopia, QString()},
                 PolitykaWzoru::Podglad(ustawienia.CalyPodgladWydruku));
}

TPodgladFrm::TPodgladFrm(QString wzor, const TTransfer& przelew, const Ustawienia& ustawienia,
                         QWidget* rodzic)
    : QDialog(rodzic), wzor_(std::move(wzor)), przelew_(przelew), ustawienia_(ustawienia) {
    setObjectName(QStringLiteral("PodgladFrm"));
    setWindowTitle(QStringLiteral("Uproszczony podgląd wydruku"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Where the window system ignores the maximised state, the window still fills the screen.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
}

void TPodgladFrm::paintEvent(QPaintEvent*) {
    FormPaint();
}

void TPodgladFrm::FormPaint() {
    QPainter painter(this);
    PainterCanvas::Parametry p{logicalDpiX(), logicalDpiY(), logicalDpiY(), size(), true};
    PainterCanvas canvas(&painter, p);
    try {
        PodgladPrzel(wzor_, canvas, przelew_, ustawienia_);
        // A clean draw forgets the last error, so a template that breaks again later is reported
        // again.
        ostatniBlad_.clear();
    } catch (const BladWzoru& e) {
        ZglosBlad(e.tekst());
    }
}

// Every repaint reads the file again; a broken template is reported once, not at each repaint.
void TPodgladFrm::ZglosBlad(const QString& tekst) {
    if (tekst == ostatniBlad_)
        return;
    ostatniBlad_ = tekst;
    // The zero-delay timer opens the modal message after paintEvent has returned, not while the
    // painter is active; the captured copy of tekst keeps the message fixed.
    QTimer::singleShot(0, this, [this, tekst] { PokazBlad(tekst, this); });
}

void TPodgladFrm::keyPressEvent(QKeyEvent* zdarzenie) {
    if (zdarzenie->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}

void PokazPodglad(const QString& wzor, const TTransfer& przelew, const Ustawienia& ustawienia,
                  QWidget* rodzic) {
    TPodgladFrm okno(wzor, przelew, ustawienia, rodzic);
    UruchomModalnie(okno);
}

} // namespace kw
