/*
 * Tests OtworzPomoc and the help page. ZapisUruchomien swaps the program launcher through
 * ZamienUruchamianie for one that records each call and returns a fixed answer, so no browser
 * starts; it restores the previous launcher when destroyed. The remaining tests read
 * dist/Kwitarka.html and the sources under KW_SOURCE_DIR. They check that the page has a section
 * for every window class and documents every three-letter template code.
 */
#include "platform/Pomoc.h"

#include "support/ScriptedQuestions.h"
#include "support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kw {
namespace {

struct Uruchomienie {
    QString program;
    QStringList argumenty;
};

// Records the programs help would start, answering with `udane`.
class ZapisUruchomien {
public:
    // The launcher returned by ZamienUruchamianie is kept in poprzednie_ and put back in the
    // destructor, so later tests see the one that was active before.
    explicit ZapisUruchomien(bool udane = true)
        : poprzednie_(ZamienUruchamianie([this, udane](const QString& p, const QStringList& a) {
              uruchomienia.push_back({p, a});
              return udane;
          })) {}
    ~ZapisUruchomien() { ZamienUruchamianie(poprzednie_); }
    std::vector<Uruchomienie> uruchomienia;

private:
    UruchomienieProgramu poprzednie_;
};

TEST(Pomoc, OpensThePageOfTheProgramFolderWithXdgOpen) {
    // A folder name a shell would take apart stays one argument.
    test::TempProgramDir dir(false);
    const QString folder = dir.file("Moje dane; rm -rf ~ $(x)");
    QDir().mkpath(folder);
    // The file on disk is named kwitarka.HTML and the launched argument is exactly its path, so
    // the page is found whatever the case of its name.
    QFile strona(folder + QStringLiteral("/kwitarka.HTML"));
    ASSERT_TRUE(strona.open(QIODevice::WriteOnly));
    strona.close();

    ZapisUruchomien zapis;
    test::ScriptedQuestions pytania;
    EXPECT_TRUE(OtworzPomoc(folder, pytania));
    ASSERT_EQ(zapis.uruchomienia.size(), 1u);
    EXPECT_EQ(zapis.uruchomienia[0].program, QStringLiteral("xdg-open"));
    // The whole path, spaces and shell characters included, arrives as one argument.
    EXPECT_EQ(zapis.uruchomienia[0].argumenty, QStringList{strona.fileName()});
}

TEST(Pomoc, FailuresAreReportedWithThePath) {
    struct Case {
        const char* what;
        bool plik, uruchomione;
        QString tekst;
    };
    test::TempProgramDir dir(false);
    const QString strona = dir.file("Kwitarka.html");
    // With no page the launcher is never called; with the page present but the launcher failing,
    // it is called once and the error names the path.
    const Case cases[] = {
        {"no page", false, true, QStringLiteral("Brak pliku pomocy:\n") + strona},
        {"no xdg-open", true, false,
         QStringLiteral("Nie można otworzyć pomocy w przeglądarce (xdg-open):\n") + strona},
    };
    for (const Case& c : cases) {
        // Each case starts without the page, because the previous case may have written it.
        QFile::remove(strona);
        if (c.plik)
            dir.write("Kwitarka.html", "<html></html>");
        ZapisUruchomien zapis(c.uruchomione);
        test::ScriptedQuestions pytania;
        pytania.expect(c.tekst, QStringLiteral(" BŁĄD !"));
        EXPECT_FALSE(OtworzPomoc(dir.path(), pytania)) << c.what;
        EXPECT_EQ(zapis.uruchomienia.size(), c.plik ? 1u : 0u) << c.what;
    }
}

// On a failed open the test is marked failed, but the function still returns, with empty text.
QString stronaPomocy() {
    QFile f(QStringLiteral(KW_SOURCE_DIR "/dist/Kwitarka.html"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// Every window class of the sources, by the program's naming of windows.
QStringList oknaProgramu() {
    // A window class is one named TFrm or Tfrm followed by anything, T followed by anything and
    // Frm, or TAboutBox, then an optional final and the colon before its base; only headers are
    // scanned.
    const QRegularExpression klasa(
        QStringLiteral(R"(class\s+(T[Ff]rm\w*|T\w*Frm|TAboutBox)\s*(final\s*)?:)"));
    QStringList okna;
    QDirIterator it(QStringLiteral(KW_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        auto dopasowania = klasa.globalMatch(QString::fromUtf8(f.readAll()));
        while (dopasowania.hasNext())
            okna << dopasowania.next().captured(1);
    }
    return okna;
}

TEST(Pomoc, PageHasASectionForEveryWindow) {
    const QString strona = stronaPomocy();
    const QStringList okna = oknaProgramu();
    // Ensures the pattern matched something, since an empty list would let the loop below pass
    // with nothing checked.
    ASSERT_TRUE(okna.contains(QStringLiteral("TFrmMain")));
    for (const QString& okno : okna)
        EXPECT_TRUE(strona.contains(QStringLiteral("id=\"%1\"").arg(okno))) << okno.toStdString();
}

// Users who write templates find every code the interpreter knows.
TEST(Pomoc, PageDocumentsEveryCodeOfTheTemplateLanguage) {
    const QString strona = stronaPomocy();
    // Any quoted string of exactly three capital letters or underscores in these sources counts as
    // a template code, and the page must show each one inside a code element.
    const QRegularExpression kod(QStringLiteral(R"re("([A-Z_]{3})")re"));
    for (const char* plik : {"InterpreterWzoru.cpp", "KoloryWzoru.cpp", "WyborFormularzy.cpp"}) {
        QFile f(QStringLiteral(KW_SOURCE_DIR "/src/printing/") + QLatin1String(plik));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << plik;
        auto kody = kod.globalMatch(QString::fromUtf8(f.readAll()));
        while (kody.hasNext()) {
            const QString k = kody.next().captured(1);
            EXPECT_TRUE(strona.contains(QStringLiteral("<code>%1</code>").arg(k)))
                << plik << ": " << k.toStdString();
        }
    }
}

} // namespace
} // namespace kw
