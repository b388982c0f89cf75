#pragma once

#include <QDate>

class QDateEdit;
class QFormLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kw {

// A date picker of the history's dialogs, in the short date format; an empty date leaves the
// picker's own.
QDateEdit* PoleDaty(const char* nazwa, const QDate& data, QWidget* rodzic = nullptr);

// "OD:" and "DO:" one below the other, laid out in `rodzic` when given.
QFormLayout* UkladDat(QDateEdit* od, QDateEdit* do_, QWidget* rodzic = nullptr);

// The dialog's buttons at the right.
QHBoxLayout* RzadPrzyciskow(QPushButton* ok, QPushButton* anuluj);

// "Data DO jest wcześniejsza niż data OD" under "Błąd daty" when `do_` is earlier; the focus
// goes to `pole`. True when the dates are in order.
bool SprawdzKolejnoscDat(const QDate& od, const QDate& do_, QWidget* pole);

} // namespace kw
