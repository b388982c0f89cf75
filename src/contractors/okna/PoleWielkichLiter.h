#pragma once

class QLineEdit;

namespace kw {

// Letters typed into the field become capitals (group codes).
void PiszWielkimiLiterami(QLineEdit& pole);

} // namespace kw
