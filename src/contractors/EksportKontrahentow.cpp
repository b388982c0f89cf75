#include "contractors/EksportKontrahentow.h"

#include "contractors/PowrotDoWiersza.h"
#include "platform/Paths.h"
#include "przelew/tabele/TabelaQt.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace kw {
namespace {

const QString Komunikat = QStringLiteral("Błąd tworzenia pliku eksportu !");

void PrzepiszWiersz(const dbf::Table& rejestr, dbf::Table& eksport) {
    eksport.Append();
    PiszTekst(eksport, "NAZWA",
              CzytajTekst(rejestr, "NAZWA1").trimmed() + QLatin1Char(' ') +
                  CzytajTekst(rejestr, "NAZWA2").trimmed());
    PiszTekst(eksport, "ADRES", CzytajTekst(rejestr, "ADRES"));
    PiszTekst(eksport, "BANK", CzytajTekst(rejestr, "BANK1"));
    PiszTekst(eksport, "KONTO", CzytajTekst(rejestr, "KONTO1"));
    PiszTekst(eksport, "INFO", CzytajTekst(rejestr, "INFO"));
    PiszTekst(eksport, "NIP", CzytajTekst(rejestr, "NIP"));
    eksport.Post();
}

int PrzepiszRejestr(dbf::Table& rejestr, const QString& plikTymczasowy) {
    const QFileInfo info(plikTymczasowy);
    dbf::Table eksport;
    eksport.Open(NazwaLokalna(info.path()), NazwaLokalna(info.fileName()), {true, false});
    int wierszy = 0;
    for (rejestr.First(); !rejestr.Eof(); rejestr.Next(), ++wierszy)
        PrzepiszWiersz(rejestr, eksport);
    eksport.Commit();
    eksport.Close();
    return wierszy;
}

} // namespace

BladEksportu::BladEksportu() : std::runtime_error(Komunikat.toStdString()) {}

int EksportujKontrahentow(dbf::Table& rejestr, const QString& folderProgramu, const QString& plik) {
    const QString wzor = ZnajdzPlik(folderProgramu, QStringLiteral("expkont"));
    QTemporaryFile obok(QFileInfo(plik).absolutePath() + QStringLiteral("/.eksport-XXXXXX.dbf"));
    QFile blank(wzor);
    if (!blank.open(QIODevice::ReadOnly) || !obok.open() || obok.write(blank.readAll()) < 0 ||
        !obok.flush())
        throw BladEksportu();
    obok.close();
    PowrotDoWiersza powrot(rejestr);
    int wierszy = 0;
    try {
        wierszy = PrzepiszRejestr(rejestr, obok.fileName());
    } catch (const std::exception&) {
        throw BladEksportu();
    }
    // rename() replaces an existing file in one step: the old export stays until the new is whole.
    if (std::rename(QFile::encodeName(obok.fileName()).constData(),
                    QFile::encodeName(plik).constData()) != 0)
        throw BladEksportu();
    return wierszy;
}

} // namespace kw
