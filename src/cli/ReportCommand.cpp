// kwitarka-cli report: a list report over the contractors (.zsk) or over the history (.zsh, a
// date range of it) into a PDF or PNG file.
#include "cli/Command.h"
#include "contractors/ListyKontrahentow.h"
#include "contractors/WidokKontrahentow.h"
#include "dbf/Error.h"
#include "history/HistoriaDoOdczytu.h"
#include "history/ZakresHistorii.h"
#include "history/ZestawienieHistorii.h"
#include "platform/Paths.h"
#include "printing/BladWzoru.h"
#include "printing/DrukarkaPdf.h"
#include "printing/DrukujZestawienie.h"
#include "printing/ObrazyZestawienia.h"
#include "printing/WierszeTabeli.h"
#include "przelew/config/Konfiguracja.h"
#include "przelew/tabele/Foldery.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QFileInfo>
#include <algorithm>

namespace kw::cli {
namespace {

// These hide the same-valued constants from Command.h within this file.
constexpr int Zle = 1;
constexpr int ZleUzycie = 2;
const char* const Skladnia = "WZÓR.zsk|WZÓR.zsh --dir FOLDER_PROGRAMU --out PLIK.pdf|.png "
                             "[--from RRRR-MM-DD --to RRRR-MM-DD (.zsh)]";

// Page n > 1 of an image goes beside the first: "lista.png" -> "lista_2.png".
QString PlikStrony(const QString& plik, int numer) {
    // completeBaseName keeps inner dots, so "a.b.png" page 2 gives "a.b_2.png" in the same folder,
    // and page 3 of "lista.png" gives "lista_3.png".
    if (numer == 1)
        return plik;
    const QFileInfo info(plik);
    return Polacz(
        info.path(),
        QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(numer).arg(info.suffix()));
}

// A PDF suffix gives one file through DrukarkaPdf. Otherwise each page the callback receives is
// saved as PNG under PlikStrony. The returned list is the set of files written. A failed save
// throws out of the callback, and pages saved before it stay on disk.
QStringList Wypisz(const QString& wzor, WierszeZestawienia& wiersze,
                   const ParametryZestawienia& parametry, const Ustawienia& ustawienia,
                   const QString& plikWyjscia) {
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

QStringList DrukujKontrahentow(const QString& wzor, const QString& folder,
                               const Ustawienia& ustawienia, const QString& plikWyjscia) {
    // Opened non-exclusive and read-only. The list follows TagSortowania(true) when the table has
    // that tag, and file order otherwise.
    dbf::Table tabela;
    tabela.Open(UstalFoldery(folder).kontrahenci.toStdString(),
                PlikTabeli::Kontrahenci.toStdString(), {false, true});
    if (tabela.HasTag(TagSortowania(true)))
        tabela.IndexName(TagSortowania(true));
    WierszeTabeli wiersze(tabela);
    return Wypisz(wzor, wiersze, ParametryListyKontrahentow(tabela, ustawienia), ustawienia,
                  plikWyjscia);
}

// Without a range the statement takes the whole history, from its oldest day to its newest,
// whatever order its file has.
void UzupelnijZakres(dbf::Table& historia, StanHistorii& stan) {
    // DATA is compared as text, which follows date order for fixed-width yyyyMMdd values. An empty
    // string is below every date, so std::max works from the start. With no rows, both strings
    // stay empty and the dates remain invalid. Only an end the user did not give is filled in.
    QString najstarszy, najnowszy;
    for (historia.First(); !historia.Eof(); historia.Next()) {
        const QString data = CzytajTekst(historia, "DATA");
        if (najstarszy.isEmpty() || data < najstarszy)
            najstarszy = data;
        najnowszy = std::max(najnowszy, data);
    }
    if (!stan.DataUsuwaniaOD.isValid())
        stan.DataUsuwaniaOD = QDate::fromString(najstarszy, QStringLiteral("yyyyMMdd"));
    if (!stan.DataUsuwaniaDO.isValid())
        stan.DataUsuwaniaDO = QDate::fromString(najnowszy, QStringLiteral("yyyyMMdd"));
}

QStringList DrukujHistorie(const QString& wzor, const QString& folder, const Ustawienia& ustawienia,
                           StanHistorii stan, const QString& plikWyjscia) {
    dbf::Table historia;
    OtworzHistorieDoOdczytu(historia, folder);
    // The range must be complete before ZakresHistorii is built from it. That object stays alive
    // until Wypisz has returned.
    UzupelnijZakres(historia, stan);
    ZakresHistorii zakres(historia, stan.DataUsuwaniaOD, stan.DataUsuwaniaDO);
    WierszeTabeli wiersze(historia);
    return Wypisz(wzor, wiersze, ParametryZestawieniaHistorii(historia, stan, ustawienia),
                  ustawienia, plikWyjscia);
}

QStringList Drukuj(const QString& wzor, const QString& folder, const StanHistorii& stan,
                   const QString& plikWyjscia) {
    // Settings come from CONFIG.INI in the program folder, not from a --config option.
    const Ustawienia ustawienia =
        CzytajKonfiguracje(Polacz(folder, QStringLiteral("CONFIG.INI")), folder).ustawienia;
    // Every template that is not .zsh is treated as a contractor list; report has already limited
    // the choice to zsk and zsh.
    if (QFileInfo(wzor).suffix().toLower() == QLatin1String("zsh"))
        return DrukujHistorie(wzor, folder, ustawienia, stan, plikWyjscia);
    return DrukujKontrahentow(wzor, folder, ustawienia, plikWyjscia);
}

// --from and --to of a history statement, each optional; false for a wrong date or a range
// that ends before it begins.
bool CzytajZakres(QStringList& a, StanHistorii& stan) {
    // Each of --from and --to is taken only when present. An unreadable date returns false at
    // once, before the other option is looked at.
    for (const auto& [opcja, data] :
         {std::pair{"--from", &stan.DataUsuwaniaOD}, std::pair{"--to", &stan.DataUsuwaniaDO}}) {
        if (const auto tekst = takeOption(a, QString::fromLatin1(opcja))) {
            const auto d = DataSkryptu(*tekst);
            if (!d)
                return false;
            *data = *d;
        }
    }
    // The order is checked only when both ends are set, so a range open at one end is accepted.
    return !stan.DataUsuwaniaOD.isValid() || !stan.DataUsuwaniaDO.isValid() ||
           stan.DataUsuwaniaOD <= stan.DataUsuwaniaDO;
}

int report(const QStringList& argumenty) {
    QStringList a = argumenty;
    const std::optional<QString> folder = takeOption(a, QStringLiteral("--dir"));
    const std::optional<QString> plik = takeOption(a, QStringLiteral("--out"));
    const QString rozszerzenie = plik ? QFileInfo(*plik).suffix().toLower() : QString();
    StanHistorii stan;
    // The range is read for .zsk templates too, so --from and --to are removed from the arguments
    // there and then ignored.
    const bool zakres = CzytajZakres(a, stan);
    if (!folder || !plik || a.size() != 1 || !QStringList{"pdf", "png"}.contains(rozszerzenie) ||
        !zakres) {
        err(QStringLiteral("Użycie: kwitarka-cli report %1\n").arg(QString::fromUtf8(Skladnia)));
        return ZleUzycie;
    }
    // An existing path is used as given; otherwise the name is looked up in the program folder.
    const QString wzor = QFileInfo::exists(a.first()) ? a.first() : ZnajdzPlik(*folder, a.first());
    if (!QFileInfo(wzor).isFile()) {
        err(QStringLiteral("Nie ma pliku wzoru: %1\n").arg(a.first()));
        return Zle;
    }
    // The kind is taken from the resolved file's suffix, compared without case.
    if (!QStringList{"zsk", "zsh"}.contains(QFileInfo(wzor).suffix().toLower())) {
        err(QStringLiteral("Nieznany rodzaj zestawienia: %1\n").arg(wzor));
        return Zle;
    }
    try {
        // Each file written is printed on its own line, one for a PDF and one per page for PNG.
        out(Drukuj(wzor, *folder, stan, *plik).join(QLatin1Char('\n')) + QLatin1Char('\n'));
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
