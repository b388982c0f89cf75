/*
 * Shows each Komunikat through a responder, if one was installed, or else through a real
 * QMessageBox. The real path maps the message's icon, button set and default answer to Qt values.
 * It gives Yes, No and Cancel Polish captions, runs the box modally and maps the pressed button
 * back to an Odpowiedz. The responder is one process-wide function-local static.
 */
#include "platform/okna/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace kw {
namespace {

ResponderKomunikatow& responder() {
    // A function-local static exists from its first use, whatever order globals are initialised
    // in.
    static ResponderKomunikatow instance;
    return instance;
}

QMessageBox::Icon ikonaQt(Ikona ikona) {
    switch (ikona) {
    case Ikona::Informacja:
        return QMessageBox::Information;
    case Ikona::Ostrzezenie:
        return QMessageBox::Warning;
    case Ikona::Blad:
        return QMessageBox::Critical;
    case Ikona::Pytanie:
        return QMessageBox::Question;
    case Ikona::Brak:
        break;
    }
    // Brak, and any value the switch does not list, gives no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons przyciskiQt(Przyciski przyciski) {
    switch (przyciski) {
    case Przyciski::OkAnuluj:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Przyciski::TakNie:
        return QMessageBox::Yes | QMessageBox::No;
    case Przyciski::TakNieAnuluj:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Przyciski::Ok:
        break;
    }
    // Ok, and any value the switch does not list, gives a lone OK button.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton przyciskQt(Odpowiedz odpowiedz) {
    switch (odpowiedz) {
    case Odpowiedz::Anuluj:
        return QMessageBox::Cancel;
    case Odpowiedz::Tak:
        return QMessageBox::Yes;
    case Odpowiedz::Nie:
        return QMessageBox::No;
    case Odpowiedz::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Any button other than Yes, No or Cancel, in practice OK, reads as Ok.
Odpowiedz odpowiedzZ(int przycisk) {
    switch (przycisk) {
    case QMessageBox::Yes:
        return Odpowiedz::Tak;
    case QMessageBox::No:
        return Odpowiedz::Nie;
    case QMessageBox::Cancel:
        return Odpowiedz::Anuluj;
    default:
        return Odpowiedz::Ok;
    }
}

void nazwijPrzycisk(QMessageBox& box, QMessageBox::StandardButton przycisk, const QString& tekst) {
    // A button missing from the chosen set is skipped, e.g. Yes on an Ok-only box.
    if (QAbstractButton* b = box.button(przycisk))
        b->setText(tekst);
}

Odpowiedz pokazPrawdziwy(const Komunikat& k, QWidget* rodzic) {
    // The texts keep the Windows line ends the program's files use; a Qt label wants LF alone.
    QString tekst = k.tekst;
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(ikonaQt(k.ikona), k.tytul, tekst, przyciskiQt(k.przyciski), rodzic);
    box.setDefaultButton(przyciskQt(k.domyslna));
    nazwijPrzycisk(box, QMessageBox::Yes, QStringLiteral("&Tak"));
    nazwijPrzycisk(box, QMessageBox::No, QStringLiteral("&Nie"));
    nazwijPrzycisk(box, QMessageBox::Cancel, QStringLiteral("Anuluj"));
    const int wynik = box.exec();
    // Closing the window with Esc on a Yes/No box means No.
    if (wynik == QMessageBox::Escape || wynik == 0)
        return k.przyciski == Przyciski::Ok ? Odpowiedz::Ok : Odpowiedz::Nie;
    return odpowiedzZ(wynik);
}

} // namespace

Odpowiedz PokazKomunikat(const Komunikat& komunikat, QWidget* rodzic) {
    // A set responder answers in place of the box, and rodzic goes unused.
    if (responder())
        return responder()(komunikat);
    return pokazPrawdziwy(komunikat, rodzic);
}

void PokazBlad(const QString& tekst, QWidget* rodzic) {
    PokazKomunikat(KomunikatBledu(tekst), rodzic);
}

void PokazInformacje(const QString& tekst, QWidget* rodzic) {
    PokazKomunikat(KomunikatInformacji(tekst), rodzic);
}

void PokazUwage(const QString& tekst, const QString& tytul, QWidget* rodzic) {
    PokazKomunikat(KomunikatUwagi(tekst, tytul), rodzic);
}

bool Zapytaj(const QString& tekst, const QString& tytul, QWidget* rodzic) {
    return PokazKomunikat(KomunikatPytania(tekst, tytul), rodzic) == Odpowiedz::Tak;
}

void UstawResponderKomunikatow(ResponderKomunikatow r) {
    // An empty std::function fails the check in PokazKomunikat, which brings back the real boxes.
    responder() = std::move(r);
}

} // namespace kw
