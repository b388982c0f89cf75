#include "przelew/okna/TRxCalcEdit.h"

#include <QRegularExpressionValidator>

namespace kw {

TRxCalcEdit::TRxCalcEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight);
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9 \u00a0]{0,17}([,.][0-9]{0,2})?")), this));
    setValue(Kwota());
    connect(this, &QLineEdit::editingFinished, this, &TRxCalcEdit::reformat);
    connect(this, &QLineEdit::textChanged, this, &TRxCalcEdit::valueChanged);
}

Kwota TRxCalcEdit::Value() const {
    return Kwota::Parsuj(text()).value_or(Kwota());
}

void TRxCalcEdit::setValue(Kwota value) {
    setText(value.Sformatowana());
}

void TRxCalcEdit::reformat() {
    const QString formatted = Value().Sformatowana();
    if (formatted != text())
        setText(formatted);
}

} // namespace kw
