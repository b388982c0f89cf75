#include "history/FiltrNazw.h"

#include "platform/Cp1250.h"
#include "przelew/zasady/Teksty.h"

namespace kw {

void WlaczFiltrNazw(dbf::Table& historia, const FiltrNazw& filtr) {
    std::string wyrazenie;
    std::vector<std::string> parametry;
    // An empty prefix is left out: it holds for every name, and the index can then narrow the
    // other one.
    for (const auto& [pole, przedrostek] :
         {std::pair{"NAZWAD1=?", filtr.dluznik}, std::pair{"NAZWAW1=?", filtr.wierzyciel}}) {
        if (przedrostek.isEmpty())
            continue;
        if (!wyrazenie.empty())
            wyrazenie += " .and. ";
        wyrazenie += pole;
        parametry.push_back(toCp1250(CudzyslowNaApostrofy(przedrostek)).toStdString());
    }
    historia.Query(wyrazenie, parametry);
    historia.Last();
}

void WylaczFiltrNazw(dbf::Table& historia) {
    historia.Query("");
    historia.Last();
}

} // namespace kw
