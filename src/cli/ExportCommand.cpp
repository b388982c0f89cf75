// kwitarka-cli export: home-banking import files from a batch table, and the contractor
// register's export table as "Eksportuj" writes it.
#include "batch/EksportBankowy.h"
#include "cli/Command.h"
#include "contractors/EksportKontrahentow.h"
#include "contractors/WidokKontrahentow.h"
#include "dbf/Error.h"
#include "platform/Pytania.h"
#include "przelew/tabele/Foldery.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <map>

namespace kw::cli {
namespace {

// The same text serves both the usage message and the registration list.
const char* const Skladnia =
    "elixir|videotel ZBIORÓWKA --out PLIK | contractors --dir FOLDER_PROGRAMU --out PLIK.dbf";

int uzycieEksportu() {
    return uzycie("export", Skladnia);
}

// The arguments are positional: exactly ZBIORÓWKA --out PLIK. A failed save returns 1 without
// printing anything here. A saved but incomplete export returns WCzesci (3) after its description.
int eksportBankowy(FormatBankowy format, const QStringList& argumenty) {
    if (argumenty.size() != 3 || argumenty.at(1) != QStringLiteral("--out"))
        return uzycieEksportu();
    PytaniaBezOkien pytania;
    const WynikEksportu wynik =
        EksportujZbiorowke(argumenty.at(0), format, argumenty.at(2), pytania);
    if (!wynik.zapisany)
        return Zle;
    out(OpisEksportu(wynik) + QLatin1Char('\n'));
    return wynik.calosc() ? 0 : WCzesci;
}

int eksportKontrahentow(const QStringList& argumenty) {
    QStringList a = argumenty;
    // takeOption removes each option with its value, so the options may come in any order. Any
    // argument left over is a usage error.
    const std::optional<QString> folder = takeOption(a, QStringLiteral("--dir"));
    const std::optional<QString> plik = takeOption(a, QStringLiteral("--out"));
    if (!folder || !plik || !a.isEmpty())
        return uzycieEksportu();
    try {
        dbf::Table rejestr;
        // The register is opened non-exclusive and read-only. It is exported in
        // TagSortowania(true) order when that tag exists, and in file order otherwise.
        rejestr.Open(NazwaLokalna(UstalFoldery(*folder).kontrahenci),
                     NazwaLokalna(PlikTabeli::Kontrahenci), {false, true});
        if (rejestr.HasTag(TagSortowania(true)))
            rejestr.IndexName(TagSortowania(true));
        const int wierszy = EksportujKontrahentow(rejestr, *folder, *plik);
        out(QStringLiteral("Zapisano plik eksportu %1 (kontrahentów: %2).\n")
                .arg(*plik)
                .arg(wierszy));
        return 0;
    } catch (const BladEksportu& e) {
        err(QString::fromUtf8(e.what()) + QLatin1Char('\n'));
    } catch (const dbf::Error& e) {
        err(QString::fromUtf8(e.what()) + QLatin1Char('\n'));
    }
    return Zle;
}

// The first argument picks the mode. "contractors" is checked before the bank formats, and any
// other word gives the usage text.
int eksport(const QStringList& argumenty) {
    static const std::map<QString, FormatBankowy> formaty{
        {QStringLiteral("elixir"), FormatBankowy::Elixir0},
        {QStringLiteral("videotel"), FormatBankowy::VideoTel}};
    if (argumenty.isEmpty())
        return uzycieEksportu();
    const QStringList reszta = argumenty.mid(1);
    if (argumenty.first() == QStringLiteral("contractors"))
        return eksportKontrahentow(reszta);
    const auto format = formaty.find(argumenty.first());
    return format == formaty.end() ? uzycieEksportu() : eksportBankowy(format->second, reszta);
}

const Registration rejestracja("export", Skladnia, eksport);

} // namespace
} // namespace kw::cli
