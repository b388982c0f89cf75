#pragma once

#include <QLineEdit>

namespace kw {

// A text field with a pick button at its right end, as the coded fields of a transfer have.
class TComboEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TComboEdit(QWidget* parent = nullptr);

    // Typed letters become capitals (the identifier and payment-type codes).
    void setUpperCase(bool on);
    void clickButton();

signals:
    void ButtonClick();

private:
    void toUpper(const QString& text);
    bool upperCase_ = false;
};

} // namespace kw
