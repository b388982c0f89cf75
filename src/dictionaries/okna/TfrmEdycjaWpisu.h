#pragma once

#include "dictionaries/RodzajSlownika.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace kw {

// One text box of an entry editor: its name, the label before it (may be empty), its limit.
struct PoleWpisu {
    const char* nazwa;
    QString etykieta;
    int limit;
};

// An entry editor: two text boxes for the two values of a dictionary entry, OK and "Anuluj".
class TfrmEdycjaWpisu : public QDialog {
    Q_OBJECT
public:
    TfrmEdycjaWpisu(const QString& tytul, const std::array<PoleWpisu, 2>& pola,
                    QWidget* parent = nullptr);

    void UstawWpis(const WpisSlownika& wpis);
    WpisSlownika Wpis() const;

private:
    std::array<QLineEdit*, 2> pola_{};
};

} // namespace kw
