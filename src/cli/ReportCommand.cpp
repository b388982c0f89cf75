// kwitarka-cli report: a list report over the contractors into a PDF or PNG file.
#include "cli/Command.h"
#include "contractors/ListyKontrahentow.h"
#include "contractors/WidokKontrahentow.h"
#include "dbf/Error.h"
#include "platform/Paths.h"
#include "printing/BladWzoru.h"
#include "printing/DrukarkaPdf.h"
#include "printing/DrukujZestawienie.h"
#include "printing/ObrazyZestawienia.h"
#include "printing/WierszeTabeli.h"
#include "przelew/config/Konfiguracja.h"
#include "przelew/tabele/Foldery.h"
#include "przelew/tabele/Schemat.h"

#include <QFileInfo>

namespace kw::cli {
namespace {

const char* const Skladnia = "WZÓR.zsk --dir FOLDER_PROGRAMU --out PLIK.pdf|.png";

// Page n > 1 of an image goes beside the first: "lista.png" -> "lista_2.png".
QString PlikStrony(const QString& plik, int numer) {
    if (numer == 1)
        return plik;
    const QFileInfo info(plik);
    return Polacz(
        info.path(),
        QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(numer).arg(info.suffix()));
}

QStringList Drukuj(const QString& wzor, const QString& folder, const QString& plikWyjscia) {
    const Foldery foldery = UstalFoldery(folder);
    const Ustawienia ustawienia =
        CzytajKonfiguracje(Polacz(folder, QStringLiteral("CONFIG.INI")), folder).ustawienia;
    dbf::Table tabela;
    tabela.Open(foldery.kontrahenci.toStdString(), PlikTabeli::Kontrahenci.toStdString(),
                {false, true});
    if (tabela.HasTag(TagSortowania(true)))
        tabela.IndexName(TagSortowania(true));
    WierszeTabeli wiersze(tabela);
    const ParametryZestawienia parametry = ParametryListyKontrahentow(tabela, ustawienia);
    if (QFileInfo(plikWyjscia).suffix().toLower() == QLatin1String("pdf")) {
        DrukarkaPdf pdf(plikWyjscia);
        DrukujZestawienie(wzor, wiersze, parametry, ustawienia, pdf);
        return {plikWyjscia};
    }
    QStringList zapisane;
    RysujObrazyZestawienia(wzor, wiersze, parametry, ustawienia, [&](const QImage& strona, int n) {
        const QString plik = PlikStrony(plikWyjscia, n);
        if (!strona.save(plik, "PNG"))
            throw BladWzoru(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(plik));
        zapisane << plik;
    });
    return zapisane;
}

int report(const QStringList& argumenty) {
    QStringList a = argumenty;
    const std::optional<QString> folder = takeOption(a, QStringLiteral("--dir"));
    const std::optional<QString> plik = takeOption(a, QStringLiteral("--out"));
    const QString rozszerzenie = plik ? QFileInfo(*plik).suffix().toLower() : QString();
    if (!folder || !plik || a.size() != 1 || !QStringList{"pdf", "png"}.contains(rozszerzenie)) {
        err(QStringLiteral("Użycie: kwitarka-cli report %1\n").arg(QString::fromUtf8(Skladnia)));
        return ZleUzycie;
    }
    const QString wzor = QFileInfo::exists(a.first()) ? a.first() : ZnajdzPlik(*folder, a.first());
    if (!QFileInfo(wzor).isFile()) {
        err(QStringLiteral("Nie ma pliku wzoru: %1\n").arg(a.first()));
        return Zle;
    }
    if (QFileInfo(wzor).suffix().toLower() != QLatin1String("zsk")) {
        err(QStringLiteral("Zestawienia historii kwitarka-cli jeszcze nie drukuje: %1\n")
                .arg(wzor));
        return Zle;
    }
    try {
        out(Drukuj(wzor, *folder, *plik).join(QLatin1Char('\n')) + QLatin1Char('\n'));
        return 0;
    } catch (const BladWzoru& e) {
        err(e.tekst() + QLatin1Char('\n'));
    } catch (const dbf::Error& e) {
        err(QString::fromUtf8(e.what()) + QLatin1Char('\n'));
    }
    return Zle;
}

const Registration rejestracja("report", Skladnia, report, Needs::Painting);

} // namespace
} // namespace kw::cli
