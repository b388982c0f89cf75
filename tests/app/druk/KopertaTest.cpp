// "Koperta" of the main window: the payee addressed, the payer as sender, printed with
// koperta.kop through the print sequence, the transfer margins left as they were.
#include "DrukFixture.h"

#include "printing/okna/TfrmKoperta.h"

#include <QFile>
#include <QLineEdit>

namespace kw::test {
namespace {

class KopertaTest : public DrukFixture {};

TEST_F(KopertaTest, PrintsTheEnvelopeOfTheTransferAndKeepsTheTransferMargins) {
    okno->UstawPrzelew(PrzykladowyPrzelew());
    okno->ustawienia().MarginesLewy = 17;
    okno->ustawienia().NadLewyMarg = 9;
    bool drukuj = false;
    modals.on(QStringLiteral("kw::TfrmKoperta"), [&drukuj](QDialog& d) {
        auto& k = dynamic_cast<TfrmKoperta&>(d);
        EXPECT_EQ(k.edtAdresat[0]->text(), QStringLiteral("ZAKŁAD ENERGETYCZNY"));
        EXPECT_EQ(k.edtAdresat[2]->text(), QStringLiteral("ul. Prądowa 1"));
        EXPECT_EQ(k.edtAdresat[3]->text(), QStringLiteral("00-950 Warszawa"));
        EXPECT_EQ(k.edtNadawca[1]->text(), QStringLiteral("Usługi Remontowe"));
        (drukuj ? k.BitBtn1 : k.BitBtn2)->click();
        return k.result();
    });
    for (const bool wybor : {false, true}) {
        SCOPED_TRACE(wybor);
        drukuj = wybor;
        okno->bbtnKoperta->click();
        EXPECT_EQ(QFile::exists(pdf), drukuj);
    }
    EXPECT_EQ(okno->ustawienia().MarginesLewy, 17);
    EXPECT_EQ(okno->ustawienia().Adresat[3], QStringLiteral("00-950 Warszawa"));
    EXPECT_TRUE(historia().empty());
}

} // namespace
} // namespace kw::test
