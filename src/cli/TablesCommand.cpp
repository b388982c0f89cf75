/*
 * tables blanks FOLDER creates the program's empty tables in FOLDER through GenerujPusteTabele;
 * wrong arguments give status 2, and an engine error gives its message and 1.
 */
#include "cli/Command.h"
#include "dbf/Error.h"
#include "przelew/tabele/PusteTabele.h"

namespace kw::cli {
namespace {

int tables(const QStringList& args) {
    if (args.size() != 2 || args.first() != QLatin1String("blanks")) {
        err(QStringLiteral("Użycie: kwitarka-cli tables blanks FOLDER\n"));
        return 2;
    }
    try {
        GenerujPusteTabele(args.at(1));
    } catch (const dbf::Error& blad) {
        err(QString::fromUtf8(blad.what()) + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

const Registration registration("tables", "blanks FOLDER  (puste tabele programu)", tables);

} // namespace
} // namespace kw::cli
