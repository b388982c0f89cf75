#pragma once

#include <QDialogButtonBox>

class QDialog;

namespace kw {

// "OK" (bbtnOK) and "Anuluj" (bbtnAnuluj) closing the dialog with accept and reject.
QDialogButtonBox* PrzyciskiOkAnuluj(QDialog* okno);

} // namespace kw
