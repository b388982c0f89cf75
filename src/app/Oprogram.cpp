/*
 * Builds the "O programie" dialog from the environment's version data. It shows the product name
 * in a bold font at twice the size, then a line made of the short version, " rev." and the
 * release, then two distributor lines only when a distributor is set. An OK button accepts the
 * dialog. Double-clicking the name or version label shows the full version in a message; the
 * dialog's event filter catches that double-click.
 */
#include "app/Oprogram.h"

#include "platform/okna/MessageBox.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw {

TAboutBox::TAboutBox(const Srodowisko& s, QWidget* parent)
    : QDialog(parent), wersjaPelna_(s.wersjaPelna) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programie"));
    auto* uklad = new QVBoxLayout(this);

    ProductName_ = etykieta(QStringLiteral("ProductName"), QStringLiteral("Kwitarka"));
    QFont duza = ProductName_->font();
    duza.setPointSize(duza.pointSize() * 2);
    duza.setBold(true);
    ProductName_->setFont(duza);
    Version_ =
        etykieta(QStringLiteral("Version"), s.wersjaKrotka + QStringLiteral(" rev.") + s.wydanie);
    uklad->addWidget(ProductName_);
    uklad->addWidget(Version_);
    // QLabel has no double-click signal, so the dialog filters both labels' events instead.
    ProductName_->installEventFilter(this);
    Version_->installEventFilter(this);

    if (!s.dystrybutor.isEmpty()) {
        uklad->addWidget(etykieta(QStringLiteral("Dystrybucja"),
                                  QStringLiteral("Dystrybucja: ") + s.dystrybutor));
        uklad->addWidget(etykieta(QStringLiteral("KontaktDystrybutora"), s.kontaktDystrybutora));
    }

    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    przyciski->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    uklad->addWidget(przyciski);
}

QLabel* TAboutBox::etykieta(const QString& nazwa, const QString& tekst) {
    // Each label is a child of the dialog, which owns and deletes it. The labels are named so they
    // can be found by objectName.
    auto* l = new QLabel(tekst, this);
    l->setObjectName(nazwa);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void TAboutBox::ProductNameDblClick() {
    PokazInformacje(QStringLiteral("Wersja: ") + wersjaPelna_, this);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == ProductName_ || watched == Version_)) {
        ProductNameDblClick();
        // Returning true consumes the double-click, so the label never sees it.
        return true;
    }
    // Every other event, and double-clicks on other widgets, goes to QDialog's own handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace kw
