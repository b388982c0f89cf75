/*
 * Drives the entry password check, the password settings dialog and the password box through
 * scripted windows. Each case of the first test writes a CONFIG.INI into a fresh program folder,
 * scripts TfrmPass, runs the main window's start-up check and reads the stored password back to
 * see whether it was rehashed. The second test opens TfrmUstawHaslo three times on one Ustawienia,
 * and each opening is served by the next registered handler.
 */
#include "app/main/TFrmMain.h"
#include "platform/IniFile.h"
#include "settings/HasloWejscia.h"
#include "settings/okna/TfrmPass.h"
#include "settings/okna/TfrmUstawHaslo.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace kw {
namespace {

// Types into the named boxes and presses OK, or "Anuluj" when `ok` is false.
std::function<int(QDialog&)> wpisz(std::map<QString, QString> pola, bool ok = true,
                                   std::optional<bool> chronione = std::nullopt) {
    return [=](QDialog& okno) {
        for (const auto& [nazwa, tekst] : pola)
            okno.findChild<QLineEdit*>(nazwa)->setText(tekst);
        // The protection box is touched only when a value was given; otherwise it keeps what the
        // dialog loaded.
        if (chronione)
            okno.findChild<QCheckBox*>(QStringLiteral("cbUstawHaslo"))->setChecked(*chronione);
        return ok ? QDialog::Accepted : QDialog::Rejected;
    };
}

TEST(WejscieZHaslem, AWrongOrCancelledPasswordEndsTheProgramAndALegacyOneIsHashed) {
    struct Przypadek {
        const char* opis;
        QByteArray haslo; // as CONFIG.INI holds it; "#" + text stands for its hash
        QStringList parametry;
        std::optional<std::pair<QString, bool>> wpisane; // typed text, OK
        bool wejscie;
        bool zapisanySkrot;
    } przypadki[] = {
        {"legacy right", "tajne", {}, std::pair{QStringLiteral("TAJNE"), true}, true, true},
        {"legacy wrong", "tajne", {}, std::pair{QStringLiteral("INNE"), true}, false, false},
        {"hash right", "#TAJNE", {}, std::pair{QStringLiteral("TAJNE"), true}, true, true},
        {"cancelled", "#TAJNE", {}, std::pair{QStringLiteral("TAJNE"), false}, false, true},
        {"automatic", "#TAJNE", {QStringLiteral("AUTO")}, std::nullopt, true, true},
    };
    // In "legacy right" the stored text is lower case and the typed one upper case, yet entry is
    // expected. A legacy value is replaced by an Argon2id hash only after a right entry, so
    // "legacy wrong" leaves it as text.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const test::TempProgramDir dir;
        const QByteArray haslo = p.haslo.startsWith('#')
                                     ? SkrotHasla(QString::fromLatin1(p.haslo.mid(1))).toLatin1()
                                     : p.haslo;
        // CR LF line ends and UstawHaslo=1 switch the password check on for this start.
        dir.write("CONFIG.INI", "[Parametry]\r\nUstawHaslo=1\r\nHaslo=" + haslo + "\r\n");
        test::ScriptedMessages komunikaty;
        test::ScriptedModals okna;
        if (p.wpisane)
            okna.on("kw::TfrmPass", wpisz({{"Edit1", p.wpisane->first}}, p.wpisane->second));
        // Both a wrong and a cancelled password are expected to show this error before entry is
        // refused.
        if (!p.wejscie)
            komunikaty.expect(QStringLiteral("Błędne hasło."), QStringLiteral(" BŁĄD !"));
        TFrmMain okno(InicjujSrodowisko(dir.path(), p.parametry));
        ASSERT_TRUE(okno.FormCreate());
        EXPECT_EQ(okno.SprawdzWejscie(), p.wejscie);
        // With the AUTO parameter the password box is never shown and entry still succeeds.
        EXPECT_EQ(okna.count("kw::TfrmPass"), p.wpisane ? 1 : 0);
        const QString zapisane =
            IniFile::Wczytaj(dir.file("CONFIG.INI")).Czytaj("Parametry", "Haslo");
        // A stored value starting with $argon2id$ counts as a hash; plain text does not.
        EXPECT_EQ(zapisane.startsWith(QLatin1String("$argon2id$")), p.zapisanySkrot);
    }
}

TEST(OknoUstawieniaHasla, StartsWithEmptyBoxesAndAppliesOk) {
    test::ScriptedMessages komunikaty;
    test::ScriptedModals okna;
    Ustawienia u;
    u.UstawHaslo = true;
    u.Haslo = SkrotHasla(QStringLiteral("STARE"));
    okna.on("kw::TfrmUstawHaslo",
            [](QDialog& okno) {
                EXPECT_EQ(okno.windowTitle(), QStringLiteral("Ustawienia programu"));
                EXPECT_TRUE(
                    okno.findChild<QCheckBox*>(QStringLiteral("cbUstawHaslo"))->isChecked());
                for (const char* nazwa : {"Edit1", "Edit2"}) {
                    const auto* pole = okno.findChild<QLineEdit*>(QString::fromLatin1(nazwa));
                    EXPECT_TRUE(pole->text().isEmpty());
                    EXPECT_EQ(pole->echoMode(), QLineEdit::Password);
                }
                return wpisz({{"Edit1", "NOWE"}, {"Edit2", "NOWE"}})(okno);
            })
        .on("kw::TfrmUstawHaslo", wpisz({{"Edit1", "INNE"}, {"Edit2", "INNE"}}, false))
        .on("kw::TfrmUstawHaslo", wpisz({}, true, false));
    UstawienieHasla(u, komunikaty);
    EXPECT_TRUE(u.UstawHaslo && HasloPasuje(QStringLiteral("NOWE"), u.Haslo));
    UstawienieHasla(u, komunikaty);
    EXPECT_TRUE(u.UstawHaslo && HasloPasuje(QStringLiteral("NOWE"), u.Haslo));
    UstawienieHasla(u, komunikaty);
    EXPECT_FALSE(u.UstawHaslo);
    EXPECT_TRUE(HasloPasuje(QStringLiteral("NOWE"), u.Haslo));
}

TEST(OknoHasla, TypedLettersBecomeCapitals) {
    TfrmPass okno;
    auto* pole = okno.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // Each character goes in as a key press with no key code, only its text, so the box's own
    // input handling must uppercase it, the Polish ż included.
    for (const QChar znak : QStringLiteral("ażb")) {
        QKeyEvent klawisz(QEvent::KeyPress, 0, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(pole, &klawisz);
    }
    EXPECT_EQ(okno.Wpisane(), QStringLiteral("AŻB"));
}

} // namespace
} // namespace kw
