// kwitarka-cli export contractors: the register's export table, as "Eksportuj" writes it.
#include "cli/Command.h"
#include "contractors/EksportKontrahentow.h"
#include "contractors/WidokKontrahentow.h"
#include "dbf/Error.h"
#include "przelew/tabele/Foldery.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw::cli {
namespace {

constexpr int Zle = 1;
constexpr int ZleUzycie = 2;
const char* const Skladnia = "contractors --dir FOLDER_PROGRAMU --out PLIK.dbf";

int eksport(const QStringList& argumenty) {
    QStringList a = argumenty;
    const std::optional<QString> folder = takeOption(a, QStringLiteral("--dir"));
    const std::optional<QString> plik = takeOption(a, QStringLiteral("--out"));
    if (!folder || !plik || a != QStringList{QStringLiteral("contractors")}) {
        err(QStringLiteral("Użycie: kwitarka-cli export %1\n").arg(QString::fromUtf8(Skladnia)));
        return ZleUzycie;
    }
    try {
        dbf::Table rejestr;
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

const Registration rejestracja("export", Skladnia, eksport);

} // namespace
} // namespace kw::cli
