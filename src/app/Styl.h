#pragma once

class QApplication;

namespace kw {

// The program's look: Fusion in cyan and dark blue, the same on every desktop.
void ZastosujStyl(QApplication& aplikacja);

} // namespace kw
