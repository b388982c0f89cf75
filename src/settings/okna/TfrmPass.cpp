#include "settings/okna/TfrmPass.h"

#include "platform/okna/ModalRunner.h"
#include "settings/PrzyjecieHasla.h"
#include "settings/okna/PoleHasla.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw {

TfrmPass::TfrmPass(QWidget* parent)
    : QDialog(parent), Edit1(NowePoleHasla(QStringLiteral("Edit1"), this)) {
    setObjectName(QStringLiteral("frmPass"));
    setWindowTitle(QStringLiteral("Wejście"));
    auto* grupa = new QGroupBox(QStringLiteral("Hasło"), this);
    auto* wGrupie = new QVBoxLayout(grupa);
    wGrupie->addWidget(new QLabel(QStringLiteral("wprowadź hasło"), grupa));
    Edit1->setParent(grupa);
    wGrupie->addWidget(Edit1);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(przyciski);
    Edit1->setFocus();
}

QString TfrmPass::Wpisane() const {
    return Edit1->text();
}

bool SprawdzHaslo(Ustawienia& ustawienia, QWidget* rodzic) {
    TfrmPass okno(rodzic);
    return UruchomModalnie(okno) == QDialog::Accepted && PrzyjmijHaslo(ustawienia, okno.Wpisane());
}

} // namespace kw
