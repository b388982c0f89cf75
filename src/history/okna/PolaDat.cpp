/*
 * Builds the widgets shared by the history's date dialogs: a calendar date picker in the program's
 * date format, the OD/DO form, a right-aligned button row, and the check that a range does not end
 * before it starts. Each widget and layout is created with new and returned, so it belongs to
 * `rodzic` or to whatever layout the caller puts it in.
 */
#include "history/okna/PolaDat.h"

#include "platform/okna/MessageBox.h"
#include "przelew/Srodowisko.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace kw {

QDateEdit* PoleDaty(const char* nazwa, const QDate& data, QWidget* rodzic) {
    auto* d = new QDateEdit(rodzic);
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setDisplayFormat(FormatDaty);
    d->setCalendarPopup(true);
    // Only a valid date is set; otherwise the picker keeps the date it starts with.
    if (data.isValid())
        d->setDate(data);
    return d;
}

QFormLayout* UkladDat(QDateEdit* od, QDateEdit* do_, QWidget* rodzic) {
    auto* daty = new QFormLayout(rodzic);
    daty->addRow(QStringLiteral("OD:"), od);
    daty->addRow(QStringLiteral("DO:"), do_);
    return daty;
}

QHBoxLayout* RzadPrzyciskow(QPushButton* ok, QPushButton* anuluj) {
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    return przyciski;
}

bool SprawdzKolejnoscDat(const QDate& od, const QDate& do_, QWidget* pole) {
    // Equal dates pass: a range from the 5th to the 5th is in order.
    if (do_ >= od)
        return true;
    PokazKomunikat({QStringLiteral("Data DO jest wcześniejsza niż data OD"),
                    QStringLiteral("Błąd daty"), Ikona::Blad},
                   pole->window());
    pole->setFocus();
    return false;
}

} // namespace kw
