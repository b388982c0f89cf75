/*
 * Prints a list report in two passes. First the template runs against a canvas that draws nothing,
 * with a row source that has no rows. Then a printer job is opened and the template is interpreted
 * for real through a PainterCanvas. ZadaniaZestawienia owns the job's painter: it begins a job
 * when constructed and ends it when destroyed. It also supplies the painter for new pages, and
 * when the printer has a raw queue it lets the interpreter end one job and begin the next.
 */
#include "printing/DrukujZestawienie.h"

#include "platform/KursorKlepsydry.h"
#include "printing/BladWzoru.h"
#include "printing/CanvasBezRysowania.h"
#include "printing/Drukarka.h"
#include "printing/PainterCanvas.h"
#include "printing/PlikWzoru.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace kw {
namespace {

const QString TytulZadania = QStringLiteral("Kwitarka");

// A row source that is at its end from the start, so the dry run walks the template without data
// rows.
class BezWierszy : public WierszeZestawienia {
public:
    void NaPoczatek() override {}
    bool ZaKoncem() const override { return true; }
    void Nastepny() override {}
};

class ZadaniaZestawienia {
public:
    ZadaniaZestawienia(Drukarka& drukarka, QPageLayout::Orientation orientacja)
        : drukarka_(drukarka), orientacja_(orientacja) {
        // Beginning in the constructor means a failed start throws before any canvas is built on
        // the painter.
        Rozpocznij();
    }
    ~ZadaniaZestawienia() {
        // After Nastepne whose new begin failed, the painter is no longer active, so end is
        // skipped.
        if (painter_.isActive())
            painter_.end();
    }

    // Ends the current job and begins another on the same printer.
    void Nastepne() {
        painter_.end();
        Rozpocznij();
    }

    PainterCanvas::Parametry Parametry() const {
        PainterCanvas::Parametry p;
        p.rx = urzadzenie_->logicalDpiX();
        p.ry = urzadzenie_->logicalDpiY();
        p.rozdzielczoscCzcionek = p.ry;
        // Page size is the device's size in pixels, and font resolution follows the vertical dpi.
        p.strona = QSize(urzadzenie_->width(), urzadzenie_->height());
        p.wygladzanie = true;
        return p;
    }
    QPainter* Painter() { return &painter_; }
    // A new page on the same device; the painter stays active.
    QPainter* NowaStrona() {
        urzadzenie_->newPage();
        return &painter_;
    }

private:
    void Rozpocznij() {
        // The device is fetched again for every job, because Rozpocznij may hand back a new one;
        // DrukarkaPdf builds a new writer on each call.
        urzadzenie_ = &drukarka_.Rozpocznij(TytulZadania, orientacja_);
        if (!painter_.begin(urzadzenie_))
            throw BladWzoru(QStringLiteral("Nie można rozpocząć wydruku na drukarce \"%1\".")
                                .arg(drukarka_.Nazwa()));
    }

    Drukarka& drukarka_;
    QPageLayout::Orientation orientacja_;
    QPagedPaintDevice* urzadzenie_ = nullptr;
    QPainter painter_;
};

} // namespace

void SprobujZestawienie(const QStringList& linie, const QString& wzor,
                        const ParametryZestawienia& parametry, const Ustawienia& ustawienia) {
    CanvasBezRysowania canvas;
    BezWierszy wiersze;
    // Only the two margins are copied, so the dry run has no noweZadanie callback and never ends a
    // job.
    ParametryZestawienia proba;
    proba.marginesGorny = parametry.marginesGorny;
    proba.marginesLewy = parametry.marginesLewy;
    InterpreterZestawienia(canvas, ustawienia, wiersze, proba, wzor).Wykonaj(linie);
}

void DrukujZestawienie(const QString& wzor, WierszeZestawienia& wiersze,
                       const ParametryZestawienia& parametry, const Ustawienia& ustawienia,
                       Drukarka& drukarka) {
    KursorKlepsydry klepsydra;
    const QStringList linie = CzytajWzor(wzor);
    SprobujZestawienie(linie, wzor, parametry, ustawienia);
    ZadaniaZestawienia zadania(drukarka, CzyWzorPionowy(linie, ustawienia)
                                             ? QPageLayout::Portrait
                                             : QPageLayout::Landscape);
    PainterCanvas canvas(zadania.Painter(), zadania.Parametry(),
                         [&] { return zadania.NowaStrona(); });
    ParametryZestawienia p = parametry;
    // Only a printer with a raw queue splits pages into jobs; a file has none and keeps every page
    // in one document.
    if (drukarka.KolejkaSurowa())
        p.noweZadanie = [&] { zadania.Nastepne(); };
    InterpreterZestawienia(canvas, ustawienia, wiersze, std::move(p), wzor).Wykonaj(linie);
}

} // namespace kw
