/*
 * Shows a modal choice of contractor listing as five coloured buttons under one label, each built
 * by przycisk, which adds it to the vertical layout and wires its click to store the button's
 * letter and close the dialog. WybierzZestawienie runs the dialog through UruchomModalnie and
 * returns the stored letter only when the dialog was accepted, otherwise '0'. The letter '0'
 * belongs to Anuluj, which closes with Rejected, so cancelling by button and closing the window
 * give the same result.
 */
#include "contractors/okna/TfrmWyborZestKont.h"

#include "platform/okna/ModalRunner.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw {

TfrmWyborZestKont::TfrmWyborZestKont(bool inne, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWyborZestKont"));
    setWindowTitle(QStringLiteral("Zestawienie kontrahentów"));
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Proszę wybrać rodzaj zestawienia:"), this));
    // przycisk adds to layout(), so the layout above must exist before the first button is made,
    // or layout() would be null.
    btnPelne = przycisk("btnPelne", QStringLiteral("Pełne"), Qt::red, QLatin1Char('P'));
    btnAdresowe = przycisk("btnAdresowe", QStringLiteral("Adresowe"), Qt::blue, QLatin1Char('A'));
    btnInne = przycisk("btnInne", QStringLiteral("Inne"), Qt::black, QLatin1Char('I'));
    btnKoperta =
        przycisk("btnKoperta", QStringLiteral("Wydruk koperty"), Qt::magenta, QLatin1Char('K'));
    btnAnuluj = przycisk("btnAnuluj", QStringLiteral("Anuluj"), Qt::black, QLatin1Char('0'));
    // The "Inne" button is always created and connected; `inne` only decides whether it is shown.
    btnInne->setVisible(inne);
}

QPushButton* TfrmWyborZestKont::przycisk(const char* nazwa, const QString& napis,
                                         const QColor& kolor, QChar litera) {
    auto* b = new QPushButton(napis, this);
    b->setObjectName(QString::fromLatin1(nazwa));
    // Off, so a button that takes the focus does not become the one Enter presses.
    b->setAutoDefault(false);
    QPalette paleta = b->palette();
    paleta.setColor(QPalette::ButtonText, kolor);
    b->setPalette(paleta);
    layout()->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, litera] {
        wybor_ = litera;
        // '0' is the cancel letter; every other letter accepts the dialog.
        done(litera == QLatin1Char('0') ? Rejected : Accepted);
    });
    return b;
}

QChar WybierzZestawienie(bool inne, QWidget* rodzic) {
    TfrmWyborZestKont okno(inne, rodzic);
    // A rejected run, including closing the window, yields '0' whatever wybor_ holds.
    return UruchomModalnie(okno) == QDialog::Accepted ? okno.Wybor() : QLatin1Char('0');
}

} // namespace kw
