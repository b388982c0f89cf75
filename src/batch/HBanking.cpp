/*
 * Runs the H-Banking step in order: the save dialog preset from typHomeBank, the choice written
 * back, the export to the chosen path with the format's extension, then a summary only when a file
 * was written. Filter index 0 is VideoTEL and 1 is Elixir-0, matching typHomeBank 1 and 2.
 */
#include "batch/HBanking.h"

#include "przelew/tabele/Schemat.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace kw {
namespace {

const QStringList Filtry = {QStringLiteral("VideoTEL (*.imp)"),
                            QStringLiteral("Elixir-0 (ING) (*.txt)")};

FormatBankowy formatZFiltra(int indeks) {
    return indeks == 0 ? FormatBankowy::VideoTel : FormatBankowy::Elixir0;
}

// A name typed without an extension gets the one of the chosen format.
QString zRozszerzeniem(const QString& sciezka, FormatBankowy format) {
    // A name that already has any suffix, even one of the other format, is kept as typed.
    if (!QFileInfo(sciezka).suffix().isEmpty())
        return sciezka;
    return sciezka +
           (format == FormatBankowy::VideoTel ? QStringLiteral(".imp") : QStringLiteral(".txt"));
}

} // namespace

std::optional<WynikEksportu> HBanking(const QString& folderDanych, int& typHomeBank,
                                      Pytania& pytania) {
    ZapytanieOPlik z;
    z.rodzaj = QStringLiteral("save");
    z.katalog = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                    .filePath(QStringLiteral("Bank"));
    z.filtry = Filtry;
    // Stored values out of range are clamped: 0 or less opens on VideoTEL, 3 or more on Elixir-0.
    z.wybranyFiltr = std::clamp(typHomeBank - 1, 0, 1);
    const WyborPliku wybor = pytania.WybierzPlik(z);
    // An empty path counts as a cancel, and typHomeBank keeps its old value.
    if (wybor.sciezka.isEmpty())
        return std::nullopt;
    const int filtr = std::clamp(wybor.wybranyFiltr, 0, 1);
    typHomeBank = filtr + 1;
    const FormatBankowy format = formatZFiltra(filtr);
    const WynikEksportu wynik =
        EksportujZbiorowke(QDir(folderDanych).filePath(PlikTabeli::Zbiorowka), format,
                           zRozszerzeniem(wybor.sciezka, format), pytania);
    if (wynik.zapisany)
        pytania.Informacja(OpisEksportu(wynik));
    return wynik;
}

} // namespace kw
