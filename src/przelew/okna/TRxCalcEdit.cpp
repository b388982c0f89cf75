#include "przelew/okna/TRxCalcEdit.h"

#include <QRegularExpressionValidator>

namespace kw {

namespace {

// Up to `cyfry` digits with spaces anywhere among them, as typed or as formatted.
QString Cyfry(int cyfry) {
    return QStringLiteral("(?:[ \u00a0]*[0-9]){0,%1}[ \u00a0]*").arg(cyfry);
}

// Only what a transfer's amount holds can be typed, so no amount is ever read as another.
QRegularExpression WzorKwoty() {
    const int n = Kwota::CyfryCalosciPrzelewu;
    return QRegularExpression(
        QStringLiteral("(?:-%1|%2)(?:[,.][0-9]{0,2})?").arg(Cyfry(n - 1), Cyfry(n)));
}

} // namespace

TRxCalcEdit::TRxCalcEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight);
    setValidator(new QRegularExpressionValidator(WzorKwoty(), this));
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
