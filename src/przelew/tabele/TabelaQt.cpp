/*
 * Translates between Qt strings and the table engine. File names become local 8-bit names, and
 * text field values are converted to and from Windows-1250. Dates are turned into QDate. A table's
 * path can be reopened as a second, read-only reader.
 */
#include "przelew/tabele/TabelaQt.h"

#include "platform/Cp1250.h"
#include "platform/Paths.h"

#include <QFile>
#include <filesystem>

namespace kw {

std::string NazwaLokalna(const QString& sciezka) {
    // QFile::encodeName gives the local 8-bit form of the path the engine expects.
    return QFile::encodeName(sciezka).toStdString();
}

void OtworzTabele(dbf::Table& tabela, const QString& folder, const QString& plik,
                  dbf::OpenMode tryb) {
    tabela.Open(NazwaLokalna(folder), NazwaLokalna(plik), tryb);
}

void OtworzCzytnik(dbf::Table& czytnik, const dbf::Table& tabela) {
    // An open reader is kept as it is, even if `tabela` has since been opened on another file.
    if (czytnik.Active())
        return;
    // The reader is opened by splitting the first table's own path into folder and file name.
    const std::filesystem::path sciezka(tabela.Path());
    czytnik.Open(sciezka.parent_path().string(), sciezka.filename().string(),
                 {.exclusive = false, .readOnly = true});
}

QString CzytajTekst(const dbf::Table& tabela, std::string_view pole) {
    const std::string bajty = tabela.GetText(pole);
    return fromCp1250(bajty.data(), static_cast<qsizetype>(bajty.size()));
}

QDate CzytajDate(const dbf::Table& tabela, std::string_view pole) {
    const dbf::Date d = tabela.GetDate(pole);
    // An empty date maps to a default QDate, which is invalid.
    return d.empty() ? QDate() : QDate(d.year, d.month, d.day);
}

void PiszTekst(dbf::Table& tabela, std::string_view pole, const QString& wartosc) {
    tabela.SetText(pole, toCp1250(wartosc).toStdString());
}

std::optional<dbf::Schema> UkladTabeli(const QString& folder, const QString& plik) {
    // A missing file gives nullopt without opening anything, so no dbf::Error is thrown for it.
    if (!PlikIstnieje(folder, plik))
        return std::nullopt;
    dbf::Table tabela;
    // Opened shared and read-only, so the columns can be read while another handle holds the table
    // shared.
    OtworzTabele(tabela, folder, plik, {.exclusive = false, .readOnly = true});
    return tabela.Fields();
}

} // namespace kw
