#include "app/main/TFrmMain.h"

namespace kw {

void TFrmMain::bbtmGIFClick() {}

} // namespace kw
