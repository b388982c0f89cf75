// Rendering a four-form page with its four payment codes: to a 600-dpi PDF, to the page image,
// to a GIF; and one code from the transfer to its symbol. Aims: PDF < 100 ms, image < 50 ms.
#include "GlownaBenchmarku.h"
#include "printing/ObrazStrony.h"
#include "printing/SymbolQR.h"
#include "printing/WydrukPdf.h"
#include "printing/ZapisGif.h"
#include "przelew/zasady/KodQR.h"
#include "przelew/zasady/NumerKonta.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// The four-forms-per-A4-page template is read from the source tree's dist folder rather than the
// staged program folder.
const QString Wzor = QStringLiteral(KW_SOURCE_DIR "/dist/Przelew ogólny BR - 4 na stronie A4.wzo");

// Payee and payer share one generated account. The amount of 123456 grosze is 1 234,56 zł.
kw::TTransfer Przelew() {
    kw::TTransfer t;
    t.NAZWAW1 = QStringLiteral("SPÓŁDZIELNIA MLECZARSKA WWW");
    t.NAZWAD1 = QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWE W");
    t.KONTOW = kw::GenerujRachunek(QStringLiteral("101010230000261395100000"));
    t.KONTOD = t.KONTOW;
    t.KWOTA = kw::Kwota::zGroszy(123456);
    t.TYTULEM1 = QStringLiteral("FAKTURA VAT NR 2026/12/0001");
    return t;
}

// Colour and shading are both switched on.
kw::Ustawienia Kolorowe() {
    kw::Ustawienia u;
    u.DrukujKolor = true;
    u.Cieniowanie = true;
    return u;
}

void PdfCzterechFormularzy(benchmark::State& state) {
    QTemporaryDir dir;
    const kw::TTransfer t = Przelew();
    for (auto _ : state) {
        // The settings are built inside the loop, so their construction is part of each timed
        // iteration.
        kw::Ustawienia u = Kolorowe();
        // Every iteration overwrites the same a.pdf in the temporary folder.
        kw::DrukujDoPdf(Wzor, {t, u, QString()}, dir.filePath(QStringLiteral("a.pdf")));
    }
}
BENCHMARK(PdfCzterechFormularzy)->Unit(benchmark::kMillisecond);

void ObrazStronyCzterechFormularzy(benchmark::State& state) {
    const kw::TTransfer t = Przelew();
    for (auto _ : state) {
        kw::Ustawienia u = Kolorowe();
        benchmark::DoNotOptimize(kw::RysujObrazyStron(Wzor, {t, u, QString()}));
    }
}
BENCHMARK(ObrazStronyCzterechFormularzy)->Unit(benchmark::kMillisecond);

void GifCzterechFormularzy(benchmark::State& state) {
    QTemporaryDir dir;
    const kw::TTransfer t = Przelew();
    for (auto _ : state) {
        kw::Ustawienia u = Kolorowe();
        // Every page image is drawn, but only the first one is written as a GIF; at(0) throws if
        // no page comes back.
        const std::vector<QImage> strony = kw::RysujObrazyStron(Wzor, {t, u, QString()});
        kw::ZapiszGif(strony.at(0), dir.filePath(QStringLiteral("a.gif")));
    }
}
BENCHMARK(GifCzterechFormularzy)->Unit(benchmark::kMillisecond);

void SymbolKoduQR(benchmark::State& state) {
    const kw::TTransfer t = Przelew();
    for (auto _ : state)
        benchmark::DoNotOptimize(kw::SymbolQR(kw::TrescKoduQR(t)).CiemnePasy());
}
// Microseconds are used because a single code takes far less than a millisecond.
BENCHMARK(SymbolKoduQR)->Unit(benchmark::kMicrosecond);

} // namespace

// QGuiApplication is enough here, since drawing needs fonts and images but no widgets.
int main(int argc, char** argv) {
    return kw::bench::UruchomBenchmarki<QGuiApplication>(argc, argv);
}
