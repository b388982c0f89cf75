/*
 * Implements Canvas over a QPainter by keeping the current pen, fill and font together with font
 * metrics for the painter's device. Each of these is applied again to whatever painter the
 * new-page callback returns. Text positions give the top of the text, and the ascent is added to
 * reach the baseline. Font pixel sizes are the point size times the font resolution, divided by
 * 72.
 */
#include "printing/PainterCanvas.h"

#include "przelew/zasady/Kwota.h"

#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

namespace kw {

namespace {

// Beyond this a damaged template would only make the font engine suffer.
constexpr int NajwiekszaCzcionka = 4000;

// Any value not listed falls through to a solid line.
Qt::PenStyle StylPiora(StylLinii styl) {
    switch (styl) {
    case StylLinii::Ciagla:
        return Qt::SolidLine;
    case StylLinii::Kreskowa:
        return Qt::DashLine;
    case StylLinii::Kropkowa:
        return Qt::DotLine;
    case StylLinii::KreskaKropka:
        return Qt::DashDotLine;
    case StylLinii::KreskaKropkaKropka:
        return Qt::DashDotDotLine;
    case StylLinii::Brak:
        return Qt::NoPen;
    }
    return Qt::SolidLine;
}

} // namespace

PainterCanvas::PainterCanvas(QPainter* painter, Parametry parametry, NowaStrona nowaStrona)
    : painter_(painter), p_(parametry), nowaStrona_(std::move(nowaStrona)) {
    // The font is built first: with metryka_ still empty it is never taken for "the same".
    // przygotujMalarza then sets the finished font_ together with the pen and fill.
    ustawCzcionke(czcionka_);
    przygotujMalarza();
}

void PainterCanvas::przygotujMalarza() {
    painter_->setRenderHint(QPainter::Antialiasing, p_.wygladzanie);
    painter_->setRenderHint(QPainter::TextAntialiasing, p_.wygladzanie);
    painter_->setFont(font_);
    ustawPioro(pioro_);
    ustawWypelnienie(wypelnienie_);
}

void PainterCanvas::ustawPioro(const Pioro& pioro) {
    pioro_ = pioro;
    // A negative width is clamped to 0, which Qt draws as a one-pixel cosmetic pen.
    QPen pen(pioro.kolor, std::max(pioro.szerokosc, 0), StylPiora(pioro.styl), Qt::SquareCap,
             Qt::MiterJoin);
    painter_->setPen(pen);
}

void PainterCanvas::ustawWypelnienie(std::optional<QColor> kolor) {
    wypelnienie_ = kolor;
    painter_->setBrush(kolor ? QBrush(*kolor) : QBrush(Qt::NoBrush));
}

void PainterCanvas::ustawCzcionke(const Czcionka& czcionka) {
    // The colour is not compared because rysujTekst reads it from czcionka_ at each call, so a
    // colour-only change needs no new font or metrics.
    const bool taSama =
        metryka_ && czcionka.nazwa == czcionka_.nazwa && czcionka.rozmiar == czcionka_.rozmiar &&
        czcionka.pogrubiona == czcionka_.pogrubiona && czcionka.kursywa == czcionka_.kursywa;
    czcionka_ = czcionka;
    if (taSama)
        return;
    font_ = QFont(czcionka.nazwa);
    // The point size times the font resolution, divided by 72 and rounded half to even: size 10 at
    // 600 gives 83 pixels, and size 10 at 96 gives 13. The result is clamped to 1 through 4000.
    const std::int64_t piksele =
        ZaokraglijPolowyDoParzystej(std::int64_t{czcionka.rozmiar} * p_.rozdzielczoscCzcionek, 72);
    font_.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(piksele, 1, NajwiekszaCzcionka)));
    font_.setBold(czcionka.pogrubiona);
    font_.setItalic(czcionka.kursywa);
    font_.setStyleStrategy(p_.wygladzanie ? QFont::PreferAntialias : QFont::NoAntialias);
    font_.setHintingPreference(QFont::PreferNoHinting);
    painter_->setFont(font_);
    // The metrics are tied to the painter's device, so widths and ascent match that device's
    // resolution.
    metryka_.emplace(font_, painter_->device());
}

void PainterCanvas::rysujTekst(QPoint poczatek, const QString& tekst) {
    const QPen pen = painter_->pen();
    // Text takes the pen's colour, so the font colour is swapped in and the line pen is put back
    // afterwards.
    painter_->setPen(czcionka_.kolor);
    painter_->drawText(poczatek + QPoint(0, metryka_->ascent()), tekst);
    painter_->setPen(pen);
}

void PainterCanvas::tekstWRamce(const QRect& ramka, QPoint poczatek, const QString& tekst) {
    // An invalid frame draws nothing, not even its fill.
    if (!ramka.isValid())
        return;
    // save/restore undoes the clip for later drawing.
    painter_->save();
    painter_->setClipRect(ramka);
    if (wypelnienie_)
        painter_->fillRect(ramka, *wypelnienie_);
    rysujTekst(poczatek, tekst);
    painter_->restore();
}

void PainterCanvas::tekst(QPoint poczatek, const QString& tekst) {
    if (wypelnienie_) {
        // The background box is the text's advance width by the font height, starting at the
        // text's top-left corner.
        painter_->fillRect(
            QRect(poczatek, QSize(metryka_->horizontalAdvance(tekst), metryka_->height())),
            *wypelnienie_);
    }
    rysujTekst(poczatek, tekst);
}

int PainterCanvas::szerokoscTekstu(const QString& tekst) const {
    return metryka_->horizontalAdvance(tekst);
}

void PainterCanvas::linia(QPoint od, QPoint doPunktu) {
    painter_->drawLine(od, doPunktu);
}

void PainterCanvas::prostokat(QPoint rog1, QPoint rog2) {
    // As on a printer page: the right and bottom edges lie just outside the rectangle.
    const QRect r(QPoint(std::min(rog1.x(), rog2.x()), std::min(rog1.y(), rog2.y())),
                  QSize(std::abs(rog2.x() - rog1.x()), std::abs(rog2.y() - rog1.y())));
    // For corners (10,10) and (4,20) the rectangle is x 4, y 10, 6 by 10; its outline covers
    // columns 4 through 9 and rows 10 through 19. A zero width or height draws nothing.
    if (r.isEmpty())
        return;
    if (wypelnienie_)
        painter_->fillRect(r, *wypelnienie_);
    if (pioro_.styl == StylLinii::Brak)
        return;
    painter_->save();
    // The fill is already done, so the brush is turned off to draw only the outline.
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(r.adjusted(0, 0, -1, -1));
    painter_->restore();
}

void PainterCanvas::wypelnijProstokaty(const std::vector<QRect>& prostokaty, const QColor& kolor) {
    QPainterPath ksztalt;
    // Winding fill keeps areas where rectangles overlap filled; an odd-even rule would leave holes
    // there.
    ksztalt.setFillRule(Qt::WindingFill);
    for (const QRect& r : prostokaty)
        ksztalt.addRect(r);
    painter_->fillPath(ksztalt, kolor);
}

void PainterCanvas::nowaStrona() {
    // With no callback, a new page is ignored and drawing goes on over the same page.
    if (!nowaStrona_)
        return;
    painter_ = nowaStrona_();
    przygotujMalarza();
    // The metrics are rebuilt for the new painter's device.
    metryka_.emplace(font_, painter_->device());
}

} // namespace kw
