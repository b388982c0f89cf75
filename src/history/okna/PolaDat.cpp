#include "history/okna/PolaDat.h"

#include "platform/okna/MessageBox.h"
#include "przelew/Srodowisko.h"

#include <QDateEdit>

namespace kw {

QDateEdit* PoleDaty(const char* nazwa, const QDate& data, QWidget* rodzic) {
    auto* d = new QDateEdit(rodzic);
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setDisplayFormat(FormatDaty);
    d->setCalendarPopup(true);
    if (data.isValid())
        d->setDate(data);
    return d;
}

bool SprawdzKolejnoscDat(const QDate& od, const QDate& do_, QWidget* pole) {
    if (do_ >= od)
        return true;
    PokazKomunikat({QStringLiteral("Data DO jest wcześniejsza niż data OD"),
                    QStringLiteral("Błąd daty"), Ikona::Blad},
                   pole->window());
    pole->setFocus();
    return false;
}

} // namespace kw
