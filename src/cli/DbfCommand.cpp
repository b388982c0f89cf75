// dBASE tables for users and scripts: layout, contents as CSV, a full read check, a recount.
#include "cli/Command.h"
#include "dbf/Repair.h"
#include "platform/Cp1250.h"
#include "przelew/tabele/TabelaQt.h"

#include <QFile>
#include <QFileInfo>

namespace kw::cli {
namespace {

// Printed by dbfCommand both for a wrong argument count and for an unknown action; it lists repair
// even though repair never goes through a table-opening step.
const QString Uzycie = QStringLiteral("Użycie: kwitarka-cli dbf info|dump|check|repair PLIK\n");

// Splits the path into folder and file name for OtworzTabele. Opening non-exclusive and read-only
// means info, dump and check never write to the file.
void otworz(dbf::Table& tabela, const QString& sciezka) {
    const QFileInfo plik(sciezka);
    OtworzTabele(tabela, plik.absolutePath(), plik.fileName(),
                 {.exclusive = false, .readOnly = true});
}

// Tag expressions come back from the engine as Windows-1250 bytes, so they are decoded before
// printing, while field and tag names go through fromStdString.
QString tekst(const std::string& cp1250) {
    return fromCp1250(cp1250.data(), static_cast<qsizetype>(cp1250.size()));
}

// Prints two row counts: GetRecCount as the file's count and Count as the visible one, since they
// can differ. A negative width in arg pads the field name on the right to ten characters, so a
// line reads like "NAZWA      C 40 0".
int info(dbf::Table& tabela) {
    out(QStringLiteral("Plik: %1\nWiersze: %2 (widoczne %3)\nKolumny: %4\n")
            .arg(QFile::decodeName(QByteArray::fromStdString(tabela.Path())))
            .arg(tabela.GetRecCount())
            .arg(tabela.Count())
            .arg(tabela.Fields().size()));
    for (const dbf::Field& f : tabela.Fields())
        out(QStringLiteral("  %1 %2 %3 %4\n")
                .arg(QString::fromStdString(f.name), -10)
                .arg(QLatin1Char(f.type))
                .arg(f.width)
                .arg(f.decimals));
    for (const std::string& tag : tabela.TagNames())
        out(QStringLiteral("Tag: %1 (%2)\n")
                .arg(QString::fromStdString(tag), tekst(tabela.TagExpression(tag))));
    return 0;
}

// Quotes a value only when it holds a comma, quote, CR or LF, and doubles any inner quotes, so a"b
// becomes "a""b" and plain values pass unchanged.
QString poleCsv(const QString& wartosc) {
    if (!wartosc.contains(QLatin1Char(',')) && !wartosc.contains(QLatin1Char('"')) &&
        !wartosc.contains(QLatin1Char('\n')) && !wartosc.contains(QLatin1Char('\r')))
        return wartosc;
    QString w = wartosc;
    w.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + w + QLatin1Char('"');
}

// One header line of field names, then one line per row in the order First/Next walks them. Lines
// end in CRLF, and values are read as text through CzytajTekst.
int dump(dbf::Table& tabela) {
    QStringList naglowek;
    for (const dbf::Field& f : tabela.Fields())
        naglowek << poleCsv(QString::fromStdString(f.name));
    out(naglowek.join(QLatin1Char(',')) + QStringLiteral("\r\n"));
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        QStringList wiersz;
        for (const dbf::Field& f : tabela.Fields())
            wiersz << poleCsv(CzytajTekst(tabela, f.name));
        out(wiersz.join(QLatin1Char(',')) + QStringLiteral("\r\n"));
    }
    return 0;
}

// Reads every value of every row and walks every tag; a fault surfaces as the engine's error.
int check(dbf::Table& tabela) {
    // Verify runs before anything else. The row loop keeps no values: each GetText matters only
    // for whether it throws, which dbfCommand turns into exit status 1.
    tabela.Verify();
    std::uint32_t wiersze = 0;
    for (tabela.First(); !tabela.Eof(); tabela.Next(), ++wiersze) {
        for (const dbf::Field& f : tabela.Fields())
            tabela.GetText(f.name);
    }
    // Each tag in turn becomes the active index and its rows are counted. The count must match the
    // natural-order count; for example, 120 rows against a tag that yields 118 gives exit status
    // Zle. After the loop, the last tag stays active.
    for (const std::string& tag : tabela.TagNames()) {
        tabela.IndexName(tag);
        std::uint32_t wTagu = 0;
        for (tabela.First(); !tabela.Eof(); tabela.Next())
            ++wTagu;
        if (wTagu != wiersze) {
            err(QStringLiteral("Tag %1 nie zgadza się z tabelą: wierszy %2 zamiast %3.\n")
                    .arg(QString::fromStdString(tag))
                    .arg(wTagu)
                    .arg(wiersze));
            return Zle;
        }
    }
    out(QStringLiteral("Tabela poprawna, wierszy: %1.\n").arg(wiersze));
    return 0;
}

QString nazwaPliku(const std::string& sciezka) {
    return QFile::decodeName(QByteArray::fromStdString(sciezka));
}

// Works on the file, not on an opened table: a table whose count is wrong does not open.
int repair(const QString& sciezka) {
    // The absolute path goes through NazwaLokalna before it reaches the engine. When nothing had
    // to change, r.changed is false and only a confirmation is printed.
    const dbf::Recount r =
        dbf::RepairRecordCount(NazwaLokalna(QFileInfo(sciezka).absoluteFilePath()));
    if (!r.changed) {
        out(QStringLiteral("Tabela %1 jest poprawna (wierszy: %2), nic nie zmieniono.\n")
                .arg(nazwaPliku(r.path))
                .arg(r.rows));
        return 0;
    }
    out(QStringLiteral("Naprawiono tabelę %1.\n").arg(nazwaPliku(r.path)));
    // The header count, the cut last row and the end mark are independent fixes, so each one is
    // reported only if it happened.
    if (r.declared != r.rows)
        out(QStringLiteral("Liczba wierszy w nagłówku: było %1, jest %2.\n")
                .arg(r.declared)
                .arg(r.rows));
    if (r.cutBytes > 0)
        out(QStringLiteral("Usunięto ucięty ostatni wiersz (bajtów: %1).\n").arg(r.cutBytes));
    if (r.endMarkWritten)
        out(QStringLiteral("Dopisano znacznik końca pliku.\n"));
    return 0;
}

// Exactly two arguments are expected: the action and the file. repair is matched first because it
// works on the file itself. Any dbf::Error becomes its message and status 1, and an unmatched
// action gives the usage text and status 2.
int dbfCommand(const QStringList& a) {
    using Dzialanie = int (*)(dbf::Table&);
    const std::pair<const char*, Dzialanie> dzialania[]{
        {"info", info}, {"dump", dump}, {"check", check}};
    if (a.size() != 2) {
        err(Uzycie);
        return ZleUzycie;
    }
    if (a[0] == QLatin1String("repair")) {
        try {
            return repair(a[1]);
        } catch (const dbf::Error& blad) {
            err(QString::fromUtf8(blad.what()) + QLatin1Char('\n'));
            return Zle;
        }
    }
    for (const auto& [nazwa, dzialanie] : dzialania) {
        if (a[0] != QLatin1String(nazwa))
            continue;
        try {
            // The table is built inside the try, so a failed open is reported like any other
            // engine error.
            dbf::Table tabela;
            otworz(tabela, a[1]);
            return dzialanie(tabela);
        } catch (const dbf::Error& blad) {
            err(QString::fromUtf8(blad.what()) + QLatin1Char('\n'));
            return Zle;
        }
    }
    err(Uzycie);
    return ZleUzycie;
}

// Registered with the default Core needs, so it runs without a GUI application.
const Registration registration(
    "dbf", "info|dump|check|repair PLIK  (dump: CSV w UTF-8; repair: liczba wierszy wg pliku)",
    dbfCommand);

} // namespace
} // namespace kw::cli
