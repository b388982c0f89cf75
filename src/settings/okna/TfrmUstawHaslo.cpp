/*
 * Shows the password setting window and hands its result to ZastosujWpisHasla. The tick starts
 * from the stored UstawHaslo and both boxes start empty. Wpis reads the tick and both boxes as
 * typed, already upper-cased by the password boxes.
 */
#include "settings/okna/TfrmUstawHaslo.h"

#include "platform/okna/ModalRunner.h"
#include "platform/okna/PrzyciskiOkAnuluj.h"
#include "settings/okna/PoleHasla.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kw {

TfrmUstawHaslo::TfrmUstawHaslo(bool chronione, QWidget* parent)
    : QDialog(parent),
      cbUstawHaslo(new QCheckBox(QStringLiteral("wejście do programu chronione hasłem"), this)),
      Edit1(NowePoleHasla(QStringLiteral("Edit1"), this)),
      Edit2(NowePoleHasla(QStringLiteral("Edit2"), this)) {
    setObjectName(QStringLiteral("frmUstawHaslo"));
    setWindowTitle(QStringLiteral("Ustawienia programu"));
    cbUstawHaslo->setObjectName(QStringLiteral("cbUstawHaslo"));
    cbUstawHaslo->setChecked(chronione);
    auto* grupa = new QGroupBox(QStringLiteral("Hasło"), this);
    auto* wGrupie = new QFormLayout(grupa);
    wGrupie->addRow(cbUstawHaslo);
    wGrupie->addRow(QStringLiteral("wprowadź hasło"), Edit1);
    wGrupie->addRow(QStringLiteral("powtórz hasło"), Edit2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(PrzyciskiOkAnuluj(this));
}

WpisHasla TfrmUstawHaslo::Wpis() const {
    return {cbUstawHaslo->isChecked(), Edit1->text(), Edit2->text()};
}

void UstawienieHasla(Ustawienia& ustawienia, Pytania& pytania, QWidget* rodzic) {
    TfrmUstawHaslo okno(ustawienia.UstawHaslo, rodzic);
    // Cancel leaves the settings untouched. On OK, every check and error message is left to
    // ZastosujWpisHasla, which changes the settings only in memory.
    if (UruchomModalnie(okno) == QDialog::Accepted)
        ZastosujWpisHasla(ustawienia, okno.Wpis(), pytania);
}

} // namespace kw
