// kwitarka-cli history export: the records of a date range as the history window exports them,
// text blocks or the spreadsheet table.
#include "cli/Command.h"
#include "dbf/Error.h"
#include "history/ArkuszHistorii.h"
#include "history/EksportTekstowy.h"
#include "history/HistoriaDoOdczytu.h"
#include "przelew/tabele/KopiaWzoru.h"

#include <QFileInfo>

namespace kw::cli {
namespace {

// These local constants hold the same values as the ones in Command.h and hide them inside this
// namespace.
constexpr int Zle = 1;
constexpr int ZleUzycie = 2;

const char* const Skladnia = "export --dir FOLDER_PROGRAMU --from RRRR-MM-DD --to RRRR-MM-DD "
                             "--out PLIK.txt|PLIK.dbf";

// This zero-argument uzycie hides the two-argument kw::cli::uzycie within this file.
int uzycie() {
    err(QStringLiteral("Użycie: kwitarka-cli history %1\n").arg(QString::fromUtf8(Skladnia)));
    return ZleUzycie;
}

// The suffix, compared without case, picks the format: "OUT.DBF" goes to the spreadsheet table
// with the whole selection, and anything else to text blocks for od..do_. An empty result from the
// text writer is turned into BladEksportu.
std::uint32_t Eksportuj(const QString& folder, const WyborZapisow& wybor, const QString& plik) {
    dbf::Table historia;
    OtworzHistorieDoOdczytu(historia, folder);
    if (QFileInfo(plik).suffix().toLower() == QLatin1String("dbf"))
        return static_cast<std::uint32_t>(
            EksportujHistorieDoArkusza(historia, wybor, folder, plik));
    if (const auto zapisow = ZapiszZakresTekstowo(historia, wybor.od, wybor.do_, plik))
        return *zapisow;
    throw BladEksportu();
}

int historia(const QStringList& argumenty) {
    QStringList a = argumenty;
    const std::optional<QString> folder = takeOption(a, QStringLiteral("--dir"));
    const std::optional<QString> od = takeOption(a, QStringLiteral("--from"));
    const std::optional<QString> do_ = takeOption(a, QStringLiteral("--to"));
    const std::optional<QString> plik = takeOption(a, QStringLiteral("--out"));
    // After the four options are removed, the only argument left must be exactly "export".
    if (!folder || !od || !do_ || !plik || a != QStringList{QStringLiteral("export")})
        return uzycie();
    const auto dataOd = DataSkryptu(*od), dataDo = DataSkryptu(*do_);
    const QString rozszerzenie = QFileInfo(*plik).suffix().toLower();
    if (!dataOd || !dataDo || !QStringList{"txt", "dbf"}.contains(rozszerzenie))
        return uzycie();
    // Equal dates pass, so a single day can be exported.
    if (*dataDo < *dataOd) {
        err(QStringLiteral("Data DO jest wcześniejsza niż data OD\n"));
        return ZleUzycie;
    }
    try {
        const std::uint32_t zapisow = Eksportuj(*folder, {false, *dataOd, *dataDo}, *plik);
        out(QStringLiteral("Zapisano plik eksportu %1 (zapisów: %2).\n").arg(*plik).arg(zapisow));
        return 0;
    } catch (const std::exception& e) {
        err(QString::fromUtf8(e.what()) + QLatin1Char('\n'));
    }
    return Zle;
}

const Registration rejestracja("history", Skladnia, historia);

} // namespace
} // namespace kw::cli
