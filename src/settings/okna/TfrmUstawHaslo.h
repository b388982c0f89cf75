#pragma once

#include "przelew/Ustawienia.h"
#include "settings/UstawienieHasla.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace kw {

// Switches the entry password on or off and sets it. The boxes start empty: the stored form is
// a hash, and empty boxes keep the password there is.
class TfrmUstawHaslo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUstawHaslo(bool chronione, QWidget* parent = nullptr);
    WpisHasla Wpis() const;

private:
    QCheckBox* cbUstawHaslo;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
};

void UstawienieHasla(Ustawienia& ustawienia, Pytania& pytania, QWidget* rodzic = nullptr);

} // namespace kw
