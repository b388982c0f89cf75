#pragma once

#include <QString>
#include <QStringList>

namespace kw {

enum class Ikona { Brak, Informacja, Ostrzezenie, Blad, Pytanie };
enum class Przyciski { Ok, OkAnuluj, TakNie, TakNieAnuluj };
enum class Odpowiedz { Ok, Anuluj, Tak, Nie };

// One message to the user: the text, the caption, the icon, the buttons and the default answer.
struct Komunikat {
    QString tekst;
    QString tytul;
    Ikona ikona = Ikona::Informacja;
    Przyciski przyciski = Przyciski::Ok;
    Odpowiedz domyslna = Odpowiedz::Ok;
};

// The program's standard messages: " BŁĄD !", " INFORMACJA", a warning captioned `tytul`, and
// " PYTANIE" with Yes/No, No the default.
Komunikat KomunikatBledu(const QString& tekst);
Komunikat KomunikatInformacji(const QString& tekst);
Komunikat KomunikatUwagi(const QString& tekst, const QString& tytul = QStringLiteral("UWAGA !"));
Komunikat KomunikatPytania(const QString& tekst, const QString& tytul = QStringLiteral(" PYTANIE"));

// A file to open or save, or a folder ("open", "save", "dir").
struct ZapytanieOPlik {
    QString rodzaj;
    QString tytul;
    QString katalog;
    QStringList filtry;
    int wybranyFiltr = 0;
};
struct WyborPliku {
    QString sciezka; // empty when the user cancelled
    int wybranyFiltr = 0;
};

} // namespace kw
