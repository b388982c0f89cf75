#pragma once

#include "przelew/zasady/Kwota.h"

#include <QLineEdit>

namespace kw {

// An amount field: typed with a comma or a dot, shown as "#,##0.00" once the user leaves it.
class TRxCalcEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TRxCalcEdit(QWidget* parent = nullptr);

    Kwota Value() const;
    void setValue(Kwota value);

signals:
    void valueChanged();

private:
    void reformat();
};

} // namespace kw
