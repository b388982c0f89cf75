// Home-banking import files from a batch table, for scripts.
#include "batch/EksportBankowy.h"
#include "cli/Command.h"
#include "platform/Pytania.h"

#include <map>

namespace kw::cli {
namespace {

constexpr int Zle = 1;
constexpr int ZleUzycie = 2;
constexpr int WCzesci = 3;

const char* const Skladnia = "elixir|videotel ZBIORÓWKA --out PLIK";

int uzycie() {
    err(QStringLiteral("Użycie: kwitarka-cli export %1\n").arg(QString::fromUtf8(Skladnia)));
    return ZleUzycie;
}

int eksport(const QStringList& argumenty) {
    static const std::map<QString, FormatBankowy> formaty{
        {QStringLiteral("elixir"), FormatBankowy::Elixir0},
        {QStringLiteral("videotel"), FormatBankowy::VideoTel}};
    if (argumenty.size() != 4 || argumenty.at(2) != QStringLiteral("--out"))
        return uzycie();
    const auto format = formaty.find(argumenty.at(0));
    if (format == formaty.end())
        return uzycie();
    PytaniaBezOkien pytania;
    const WynikEksportu wynik =
        EksportujZbiorowke(argumenty.at(1), format->second, argumenty.at(3), pytania);
    if (!wynik.zapisany)
        return Zle;
    out(OpisEksportu(wynik) + QLatin1Char('\n'));
    return wynik.calosc() ? 0 : WCzesci;
}

const Registration Rejestracja("export", Skladnia, eksport);

} // namespace
} // namespace kw::cli
