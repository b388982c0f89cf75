/*
 * Records each drawing call as an OperacjaRysowania instead of drawing anything. Every recording
 * starts from nowa, which stamps the pen, fill, font and page number in effect at that moment, so
 * an operation carries whatever the setters stored before it. nowaStrona records a marker and then
 * advances the page counter, and the query methods filter the recorded list while keeping call
 * order.
 */
#include "printing/RecordingCanvas.h"

#include <QStringList>

namespace kw {

RecordingCanvas::RecordingCanvas(int rx, int ry, QSize strona)
    : rx_(rx), ry_(ry), strona_(strona) {}

// The braced order must follow the struct's fields: rodzaj, then p1, p2, ramka, tekst, prostokaty
// and kolor left empty, then pen, fill, font and the current page.
OperacjaRysowania RecordingCanvas::nowa(OperacjaRysowania::Rodzaj rodzaj) const {
    OperacjaRysowania op{rodzaj, {},     {},           {},        {},          {},
                         {},     pioro_, wypelnienie_, czcionka_, numerStrony_};
    return op;
}

void RecordingCanvas::tekstWRamce(const QRect& ramka, QPoint poczatek, const QString& tekst) {
    OperacjaRysowania op = nowa(OperacjaRysowania::Rodzaj::TekstWRamce);
    op.ramka = ramka;
    op.p1 = poczatek;
    op.tekst = tekst;
    operacje_.push_back(op);
}

void RecordingCanvas::tekst(QPoint poczatek, const QString& tekst) {
    OperacjaRysowania op = nowa(OperacjaRysowania::Rodzaj::Tekst);
    op.p1 = poczatek;
    op.tekst = tekst;
    operacje_.push_back(op);
}

// Only the character count matters: "ABC" measures 30 pixels in any font.
int RecordingCanvas::szerokoscTekstu(const QString& tekst) const {
    return static_cast<int>(tekst.size()) * 10;
}

void RecordingCanvas::linia(QPoint od, QPoint doPunktu) {
    OperacjaRysowania op = nowa(OperacjaRysowania::Rodzaj::Linia);
    op.p1 = od;
    op.p2 = doPunktu;
    operacje_.push_back(op);
}

void RecordingCanvas::prostokat(QPoint rog1, QPoint rog2) {
    OperacjaRysowania op = nowa(OperacjaRysowania::Rodzaj::Prostokat);
    op.p1 = rog1;
    op.p2 = rog2;
    operacje_.push_back(op);
}

void RecordingCanvas::wypelnijProstokaty(const std::vector<QRect>& prostokaty,
                                         const QColor& kolor) {
    OperacjaRysowania op = nowa(OperacjaRysowania::Rodzaj::Wypelnienie);
    op.prostokaty = prostokaty;
    op.kolor = kolor;
    operacje_.push_back(op);
}

// The marker keeps the number of the page it closes, and later operations get the next number;
// starting from 1, a single call makes liczbaStron 2.
void RecordingCanvas::nowaStrona() {
    operacje_.push_back(nowa(OperacjaRysowania::Rodzaj::NowaStrona));
    ++numerStrony_;
}

std::vector<OperacjaRysowania> RecordingCanvas::operacje(OperacjaRysowania::Rodzaj rodzaj) const {
    std::vector<OperacjaRysowania> wynik;
    for (const OperacjaRysowania& op : operacje_) {
        if (op.rodzaj == rodzaj)
            wynik.push_back(op);
    }
    return wynik;
}

QStringList RecordingCanvas::teksty() const {
    QStringList wynik;
    for (const OperacjaRysowania& op : operacje_) {
        if (op.rodzaj == OperacjaRysowania::Rodzaj::Tekst ||
            op.rodzaj == OperacjaRysowania::Rodzaj::TekstWRamce)
            wynik << op.tekst;
    }
    return wynik;
}

} // namespace kw
