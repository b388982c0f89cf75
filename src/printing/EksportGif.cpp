#include "printing/EksportGif.h"

#include "app/tabele/KursorKlepsydry.h"
#include "platform/MessageBox.h"
#include "platform/ModalRunner.h"
#include "printing/BladWzoru.h"
#include "printing/ObrazStrony.h"
#include "printing/ZapisGif.h"
#include "printing/dialog/KontrolaWydruku.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace kw {

namespace {

const QString PytanieEksportu = QStringLiteral("Czy mimo to utworzyć plik przelewu ?");

QString WybierzPlikGif(QWidget* rodzic) {
    ZapytanieOPlik z;
    z.rodzaj = QStringLiteral("save");
    z.tytul = QStringLiteral("Zapisz jako");
    z.filtry = {QStringLiteral("Plik graficzny GIF Image (*.gif)")};
    QString plik = WybierzPlik(z, rodzic).sciezka;
    if (!plik.isEmpty() && QFileInfo(plik).suffix().isEmpty())
        plik += QStringLiteral(".gif");
    return plik;
}

bool KonwertujStrone(const QString& bmp, const QString& gif) {
    if (!QFileInfo::exists(bmp))
        return false;
    const QImage obraz(bmp, "BMP");
    if (!ZapiszGif(obraz, gif))
        throw BladWzoru(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(gif));
    QFile::remove(bmp);
    return true;
}

} // namespace

QString NazwaDrugiejStrony(const QString& plikGif) {
    const QFileInfo info(plikGif);
    const qsizetype kropka = info.fileName().lastIndexOf(QLatin1Char('.'));
    if (kropka <= 0)
        return plikGif + QStringLiteral("_2");
    const qsizetype pozycja = plikGif.size() - info.fileName().size() + kropka;
    return plikGif.left(pozycja) + QStringLiteral("_2") + plikGif.mid(pozycja);
}

int KonwertujStronyDoGif(const QString& folderDanych, const QString& plikGif) {
    if (!KonwertujStrone(PlikObrazuStrony(folderDanych, 1), plikGif))
        return 0;
    return KonwertujStrone(PlikObrazuStrony(folderDanych, 2), NazwaDrugiejStrony(plikGif)) ? 2 : 1;
}

bool EksportujPrzelewDoGif(const ZadanieEksportuGif& z) {
    if (!SprawdzPrzedWydrukiem(z.zrodlo.przelew, PytanieEksportu, z.rodzic))
        return false;
    const QString plikGif = WybierzPlikGif(z.rodzic);
    if (plikGif.isEmpty())
        return false;
    const std::optional<QString> wzor = z.wybierzWzor ? z.wybierzWzor() : std::nullopt;
    if (!wzor)
        return false;
    if (!QFileInfo(*wzor).isFile()) {
        PokazKomunikat({QStringLiteral("Aby utworzyć dokument, należy wybrać formularz"),
                        QStringLiteral("BŁĄD - Nie wybrano formularza"), Ikona::Blad},
                       z.rodzic);
        return false;
    }
    KursorKlepsydry klepsydra;
    if (z.przygotujTytuly)
        z.przygotujTytuly();
    try {
        if (BitMapujPrzel(*wzor, z.zrodlo, z.folderDanych) &&
            KonwertujStronyDoGif(z.folderDanych, plikGif) > 0)
            PokazInformacje(QStringLiteral("Tworzenie pliku przelewu zakończone pomyślnie."),
                            z.rodzic);
    } catch (const BladWzoru& e) {
        PokazBlad(e.tekst(), z.rodzic);
        return false;
    }
    return true;
}

} // namespace kw
