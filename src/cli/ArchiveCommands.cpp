// Backups of the data folder for scheduled runs, and their restore.
#include "archiver/BladKopii.h"
#include "archiver/OdtworzenieDanych.h"
#include "archiver/PoleceniaZip.h"
#include "archiver/ZapisKopiiZip.h"
#include "cli/Command.h"
#include "przelew/tabele/Foldery.h"

#include <functional>

namespace kw::cli {
namespace {

// Prints the action's description line to standard output and returns 0. A BladKopii goes to
// standard error with Zle; any other exception propagates to the caller.
int wykonaj(const std::function<QString()>& dzialanie) {
    try {
        out(dzialanie() + QLatin1Char('\n'));
        return 0;
    } catch (const BladKopii& blad) {
        err(QString::fromUtf8(blad.what()) + QLatin1Char('\n'));
        return Zle;
    }
}

const char* const SkladniaKopii = "--dir FOLDER_PROGRAMU --out PLIK.zip";
const char* const SkladniaOdtworzenia = "PLIK.zip --dir FOLDER_PROGRAMU";

int kopia(const QStringList& argumenty) {
    QStringList a = argumenty;
    // takeOption removes each option it finds, so anything left over fails the syntax. For
    // example, "--dir X --out k.zip extra" leaves ["extra"] and prints usage.
    const std::optional<QString> folder = takeOption(a, QStringLiteral("--dir"));
    const std::optional<QString> plik = takeOption(a, QStringLiteral("--out"));
    if (!folder || !plik || !a.isEmpty())
        return uzycie("backup", SkladniaKopii);
    return wykonaj(
        [&] { return OpisKopiiZip(*plik, ZapiszKopieZip(UstalFoldery(*folder).dane, *plik)); });
}

int odtworzenie(const QStringList& argumenty) {
    QStringList a = argumenty;
    const std::optional<QString> folder = takeOption(a, QStringLiteral("--dir"));
    // Besides --dir, exactly one positional argument, the zip path, is required.
    if (!folder || a.size() != 1)
        return uzycie("restore", SkladniaOdtworzenia);
    const QString plik = a.first();
    return wykonaj([&] { return OpisOdtworzenia(plik, OdtworzDaneZZip(plik, *folder)); });
}

const Registration RejestracjaKopii("backup", SkladniaKopii, kopia);
const Registration RejestracjaOdtworzenia("restore", SkladniaOdtworzenia, odtworzenie);

} // namespace
} // namespace kw::cli
