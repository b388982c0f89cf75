/*
 * Writes title lines picked from the payment-title and budget-classification dictionaries into the
 * two title boxes. Each write widens the box's length limit enough to hold the text.
 */
#include "app/main/TFrmMain.h"

#include "dictionaries/TytulZeSlownika.h"
#include "dictionaries/okna/TfrmKlasBud.h"
#include "dictionaries/okna/TfrmTytulem.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace kw {

void TFrmMain::wpiszTytul(QComboBox* tytul, const QString& tekst) {
    QLineEdit* pole = tytul->lineEdit();
    // The limit is raised, never lowered. With a 70 limit, an 85-character text sets it to 85,
    // while a 40-character text keeps 70.
    pole->setMaxLength(std::max(pole->maxLength(), static_cast<int>(tekst.size())));
    tytul->setEditText(tekst);
}

void TFrmMain::SpeedButton1Click() {
    const std::optional<WpisSlownika> tytul = WybierzTytul(true, srodowisko_.folderDanych, this);
    if (!tytul)
        return;
    const WpisSlownika linie = LinieTytulu(*tytul);
    wpiszTytul(ComboBox3, linie.pierwsze);
    wpiszTytul(ComboBox4, linie.drugie);
}

void TFrmMain::SpeedButton2Click() {
    const QString kod = WybierzKlasyfikacje(true, srodowisko_.folderDanych, this);
    // An empty code means nothing was picked; otherwise the classification is appended to the
    // current second line.
    if (!kod.isEmpty())
        wpiszTytul(ComboBox4, DopiszKlasyfikacje(ComboBox4->currentText(), kod));
}

} // namespace kw
