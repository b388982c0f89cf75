#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace kw {

// A password box: "*" for each character, letters turned into capitals as they are typed.
QLineEdit* NowePoleHasla(const QString& nazwa, QWidget* rodzic);

} // namespace kw
