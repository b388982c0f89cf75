/*
 * Builds a history table in a fixed folder under /tmp, WierszyDziennie rows for each of
 * DniHistoriiTestowej days, and opens it for the benchmarks. HistoriaTestowa returns the folder at
 * once when the gotowe marker exists. Otherwise it wipes the folder, creates the table and the
 * kopia subfolder, appends the rows day by day, builds the history tags, commits, and only then
 * writes the marker. OtworzHistorieTestowa opens a table with tag DATA active and positioned on
 * its last row.
 */
#include "HistoriaTestowa.h"

#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QDir>
#include <QFile>

namespace kw {
namespace {

const QString Folder = QStringLiteral("/tmp/kw-history-bench");

void DopiszDzien(dbf::Table& t, const QDate& dzien) {
    const std::string data = dzien.toString(QStringLiteral("yyyyMMdd")).toStdString();
    // i restarts at 0 each day, so the same names, addresses and titles repeat from day to day.
    for (int i = 0; i < WierszyDziennie; ++i) {
        t.Append();
        t.SetText("RODZAJ", "P1");
        t.SetText("DATA", data);
        t.SetText("DATAP", data);
        PiszTekst(t, "NAZWAD1", QStringLiteral("Przedsiębiorstwo Wielobranżowe nr %1").arg(i));
        PiszTekst(t, "ADRESD", QStringLiteral("ul. Długa %1, 90-001 Łódź").arg(i));
        t.SetText("KONTOD", "61 1090 1014 0000 0712 1981 2874");
        // i % 97 gives 97 payee names, which repeat within each day.
        PiszTekst(t, "NAZWAW1", QStringLiteral("Zakład Usług Różnych %1").arg(i % 97));
        t.SetText("KONTOW", "83 1010 1023 0000 2613 9510 0000");
        t.SetScaled("KWOTA", 1000 + i, 2);
        t.SetText("WALUTA", "PLN");
        PiszTekst(t, "TYTULEM1", QStringLiteral("Faktura VAT nr %1/2024").arg(i));
        t.SetText("TYP_WYDRUK", "WZO");
        t.Post();
    }
}

} // namespace

QString HistoriaTestowa() {
    const QString gotowe = Folder + QStringLiteral("/gotowe");
    if (QFile::exists(gotowe))
        return Folder;
    QDir(Folder).removeRecursively();
    // mkpath creates Folder together with its kopia subfolder.
    QDir().mkpath(KopiaHistoriiTestowej());
    dbf::Table::Create(NazwaLokalna(Folder), "histoper.dbf", SchematPrzelewu().kolumny);
    {
        dbf::Table t;
        OtworzTabele(t, Folder, PlikTabeli::Historia, {.exclusive = true});
        for (int d = 0; d < DniHistoriiTestowej; ++d)
            DopiszDzien(t, PoczatekHistoriiTestowej.addDays(d));
        for (const TagIndeksu& tag : TagiHistorii())
            t.IndexTag("", tag.nazwa, tag.wyrazenie);
        t.Commit();
    }
    // An empty marker file is enough; it is created only after the commit above.
    QFile(gotowe).open(QIODevice::WriteOnly);
    return Folder;
}

QString KopiaHistoriiTestowej() {
    return Folder + QStringLiteral("/kopia");
}

void OtworzHistorieTestowa(dbf::Table& t, const QString& folder) {
    OtworzTabele(t, folder, PlikTabeli::Historia);
    t.IndexName("DATA");
    t.Last();
}

} // namespace kw
