#pragma once

#include "przelew/Ustawienia.h"

#include <QDialog>

class QLineEdit;

namespace kw {

// The entry prompt: one box for the password, typed letters shown as capitals.
class TfrmPass : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPass(QWidget* parent = nullptr);
    QString Wpisane() const;

private:
    QLineEdit* Edit1;
};

// True when the user confirmed the prompt with the right password.
bool SprawdzHaslo(Ustawienia& ustawienia, QWidget* rodzic = nullptr);

} // namespace kw
