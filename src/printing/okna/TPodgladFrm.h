#pragma once

#include "printing/Canvas.h"
#include "przelew/TTransfer.h"
#include "przelew/Ustawienia.h"

#include <QDialog>

namespace kw {

// Draws the first page of a template as the screen preview does: no margins, no form selection,
// colours always, and only up to EOS unless the whole preview is asked for. Throws BladWzoru.
void PodgladPrzel(const QString& wzor, Canvas& canvas, const TTransfer& przelew,
                  const Ustawienia& ustawienia);

// "Uproszczony podgląd wydruku": the template drawn at true size, again at every repaint, so a
// change to the file shows at once. Esc closes it.
class TPodgladFrm : public QDialog {
    Q_OBJECT
public:
    TPodgladFrm(QString wzor, const TTransfer& przelew, const Ustawienia& ustawienia,
                QWidget* rodzic = nullptr);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void FormPaint();
    void ZglosBlad(const QString& tekst);

    QString wzor_;
    const TTransfer& przelew_;
    const Ustawienia& ustawienia_;
    QString ostatniBlad_;
};

// Shows the preview modally; the window lives only during the call.
void PokazPodglad(const QString& wzor, const TTransfer& przelew, const Ustawienia& ustawienia,
                  QWidget* rodzic = nullptr);

} // namespace kw
