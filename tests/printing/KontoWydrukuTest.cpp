/*
 * Checks that an NRB account number prints the same however it was typed: with or without the PL
 * prefix in any letter case, with spaces, dashes or none, and with blanks around it. The first
 * test reads single field codes through WartoscPola for both the payer and the payee account, with
 * the dash setting off and then on. The second draws every shipped graphic template onto a
 * RecordingCanvas and searches the drawn text for both accounts written in groups of four.
 */
#include "printing/PlikWzoru.h"
#include "printing/RecordingCanvas.h"
#include "printing/WartoscPola.h"
#include "printing/ZrodloWydruku.h"
#include "przelew/zasady/KontrolaKont.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace kw {
namespace {

const QString Grupy = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
const QString GrupyWierzyciela = QStringLiteral("83 1010 1023 0000 2613 9510 0000");

// Ways people type one valid NRB; each passes the account check.
const QStringList Zapisy{
    "61109010140000071219812874",
    "61 1090 1014 0000 0712 1981 2874",
    "PL61 1090 1014 0000 0712 1981 2874",
    "pl61109010140000071219812874",
    "Pl 61 1090 1014 0000 0712 1981 2874",
    "PL  61109010140000071219812874",
    "61-1090-1014-0000-0712-1981-2874",
    "PL61-1090-1014-0000-0712-1981-2874",
    "61 10901014 0000071219812874",
    "61-10901014-0000071219812874",
    "  PL61 1090 1014 0000 0712 1981 2874  ",
};

struct Czesc {
    const char* kod;
    QString oczekiwana;
};

QString Wartosc(const char* kod, const QString& konto, bool kreski) {
    TTransfer t;
    // Both accounts get the same number, so the D-codes and W-codes in one table are checked
    // against the same typing.
    t.KONTOD = t.KONTOW = konto;
    Ustawienia u;
    u.DodajKreski = kreski;
    return WartoscPola(QString::fromLatin1(kod), t, u);
}

TEST(KontoWydruku, EveryTypingOfAValidNrbGivesTheSameParts) {
    // No expected part depends on the typing or on the dash setting. DK2 is the two check digits
    // "61", DK8 is the next eight digits, DKN is the last sixteen, and DKK is empty here.
    const std::vector<Czesc> czesci{
        {"DK4", Grupy},       {"DK2", "61"},  {"DK8", "10901014"}, {"DKN", "0000071219812874"},
        {"DKK", ""},          {"WK4", Grupy}, {"WK8", "10901014"}, {"WKN", "0000071219812874"},
        {"WKZ", "       21"},
    };
    for (const QString& zapis : Zapisy) {
        // This guards the premise: if the account check rejected a typing, the part comparisons
        // below would prove nothing.
        ASSERT_TRUE(KontoPoprawneLubPuste(zapis)) << zapis.toStdString();
        for (const bool kreski : {false, true}) {
            const std::string opis = zapis.toStdString() + (kreski ? " / dashes" : "");
            for (const Czesc& c : czesci)
                EXPECT_EQ(Wartosc(c.kod, zapis, kreski), c.oczekiwana) << opis << " / " << c.kod;
            // Only the dashed form changes with the setting: each single dash between the three
            // parts becomes a double dash.
            EXPECT_EQ(Wartosc("WKO", zapis, kreski),
                      kreski ? "61--10901014--0000071219812874" : "61-10901014-0000071219812874")
                << opis;
        }
    }
}

// The graphic templates shipped in the program folder.
QStringList WzoryGraficzne() {
    QStringList wzory;
    const QDir dist(QStringLiteral(KW_SOURCE_DIR "/dist"));
    for (const QFileInfo& f : dist.entryInfoList({"*.wzo", "*.wzp", "*.wzz"}, QDir::Files)) {
        // Dot-matrix templates are left out, so only graphic templates are drawn here.
        if (!CzyWzorIglowy(f.fileName()))
            wzory << f.absoluteFilePath();
    }
    return wzory;
}

// The characters drawn one per box run together, then every text drawn whole.
QString Wydrukowane(const RecordingCanvas& canvas) {
    QString teksty;
    // Per-box characters are joined with nothing between them, so digits drawn box by box form one
    // searchable string.
    for (const OperacjaRysowania& op : canvas.operacje(OperacjaRysowania::Rodzaj::Tekst))
        teksty += op.tekst;
    for (const OperacjaRysowania& op : canvas.operacje(OperacjaRysowania::Rodzaj::TekstWRamce))
        teksty += QLatin1Char('|') + op.tekst;
    return teksty;
}

TEST(KontoWydruku, ShippedTemplatesPrintBothAccountsHoweverTyped) {
    // Without this check, an empty or moved template folder would let the loop pass having checked
    // nothing.
    ASSERT_FALSE(WzoryGraficzne().isEmpty());
    for (const QString& wzor : WzoryGraficzne()) {
        for (const QString& zapis : Zapisy) {
            TTransfer t;
            t.KONTOD = zapis;
            t.KONTOW = QStringLiteral("PL") + GrupyWierzyciela;
            Ustawienia u;
            // Dashed typings also switch the dash setting on, so every template is drawn with both
            // settings.
            u.DodajKreski = zapis.contains(QLatin1Char('-'));
            RecordingCanvas canvas;
            RysujPrzelew(canvas, CzytajWzor(wzor), wzor, ZrodloWydruku{t, u, QString()},
                         PolitykaWzoru::Wydruk());
            const QString znaki = Wydrukowane(canvas);
            EXPECT_TRUE(znaki.contains(Grupy))
                << QFileInfo(wzor).fileName().toStdString() << " / " << zapis.toStdString();
            EXPECT_TRUE(znaki.contains(GrupyWierzyciela))
                << QFileInfo(wzor).fileName().toStdString() << " / " << zapis.toStdString();
        }
    }
}

} // namespace
} // namespace kw
