#pragma once

#include <QDialog>

class QPushButton;

namespace kw {

// "Zestawienie kontrahentów": which list to print, or the envelope of the current contractor.
class TfrmWyborZestKont : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWyborZestKont(bool inne, QWidget* parent = nullptr);

    // The letter of the button pressed: P, A, I, K; "0" when cancelled.
    QChar Wybor() const { return wybor_; }

    QPushButton *btnPelne, *btnAdresowe, *btnInne, *btnKoperta, *btnAnuluj;

private:
    QPushButton* przycisk(const char* nazwa, const QString& napis, const QColor& kolor,
                          QChar litera);

    QChar wybor_ = QLatin1Char('0');
};

// Shows the dialog; "Inne" only when `inne`. Returns the kind letter or "0".
QChar WybierzZestawienie(bool inne, QWidget* rodzic = nullptr);

} // namespace kw
