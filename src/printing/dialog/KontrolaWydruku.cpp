#include "printing/dialog/KontrolaWydruku.h"

#include "app/zmienne/KontrolaKont.h"
#include "platform/MessageBox.h"

namespace kw {

bool SprawdzPrzedWydrukiem(const TTransfer& t, const QString& pytanie, QWidget* rodzic) {
    SprawdzKontaPrzelewu(t.KONTOD, t.KONTOW, rodzic);
    bool dalej = true;
    if (t.KWOTA < Kwota::zGroszy(1)) {
        dalej = Zapytaj(QStringLiteral("Wartość przelewu <= 0,00 zł.\r\n") + pytanie,
                        QStringLiteral("UWAGA !"), rodzic);
    }
    if (CzyStareKontoZUS(t.KONTOW)) {
        PokazKomunikat({QStringLiteral("PRZELEW NA NIEAKTUALNE KONTO ZUS !"),
                        QStringLiteral("UWAGA"), Ikona::Informacja},
                       rodzic);
    }
    return dalej;
}

} // namespace kw
