/*
 * Shows the entry prompt and, when it is confirmed, passes the typed text to PrzyjmijHaslo. That
 * call may turn a stored clear-text password into a hash in memory.
 */
#include "settings/okna/TfrmPass.h"

#include "platform/okna/ModalRunner.h"
#include "platform/okna/PrzyciskiOkAnuluj.h"
#include "settings/PrzyjecieHasla.h"
#include "settings/okna/PoleHasla.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kw {

TfrmPass::TfrmPass(QWidget* parent)
    : QDialog(parent), Edit1(NowePoleHasla(QStringLiteral("Edit1"), this)) {
    setObjectName(QStringLiteral("frmPass"));
    setWindowTitle(QStringLiteral("Wejście"));
    auto* grupa = new QGroupBox(QStringLiteral("Hasło"), this);
    auto* wGrupie = new QVBoxLayout(grupa);
    wGrupie->addWidget(new QLabel(QStringLiteral("wprowadź hasło"), grupa));
    // The box is created with the dialog as parent in the initialiser and is moved into the group
    // here.
    Edit1->setParent(grupa);
    wGrupie->addWidget(Edit1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(PrzyciskiOkAnuluj(this));
    Edit1->setFocus();
}

QString TfrmPass::Wpisane() const {
    return Edit1->text();
}

bool SprawdzHaslo(Ustawienia& ustawienia, QWidget* rodzic) {
    TfrmPass okno(rodzic);
    // The && stops at a cancelled prompt, so PrzyjmijHaslo runs, and can change the settings, only
    // after OK; the box is read after the window has closed, while the object still lives.
    return UruchomModalnie(okno) == QDialog::Accepted && PrzyjmijHaslo(ustawienia, okno.Wpisane());
}

} // namespace kw
