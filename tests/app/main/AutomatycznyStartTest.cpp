// The program started unattended ("AUTO"), as a scheduler starts it: nothing may wait for a click.
#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace kw {
namespace {

struct Przebieg {
    int kod = -1;
    QString bledy;
};

Przebieg uruchomAutomatycznie(const QString& tryb, const QString& folder) {
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(srodowisko);
    program.start(QStringLiteral(KW_PROGRAM_DIR "/kwitarka"),
                  {tryb, QStringLiteral("--dir"), folder});
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "kwitarka " << tryb.toStdString() << " is still waiting";
        return {};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

TEST(AutomatycznyStart, AProblemGoesToStandardErrorAndFailsTheRun) {
    struct Przypadek {
        const char* tryb;
        const char* podfolder;  // of the copied program folder, the one the program is given
        const char* uszkodzona; // a table of the data folder, damaged when named
        int kod;
        QString komunikat; // beginning of a line of standard error
    } przypadki[] = {
        {"AUTO", "", "", 0, {}},
        {"AUTO", "", "histoper.dbf", 1, QStringLiteral("BŁĄD !: Tabela %1/Dane/histoper.dbf")},
        {"auto", "", "kontrah.dbf", 1, QStringLiteral("BŁĄD !: Tabela %1/Dane/kontrah.dbf")},
        {"AUTO", "/DYSTRYBUCJA", "", 1,
         QStringLiteral("UWAGA: Nie można uruchamiac programu z katalogu DYSTRYBUCJA !")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.tryb) + p.podfolder + " " + p.uszkodzona);
        const test::TempProgramDir kopia;
        const QString folder = kopia.path() + QString::fromLatin1(p.podfolder);
        if (*p.uszkodzona)
            kopia.write(QStringLiteral("Dane/") + QString::fromLatin1(p.uszkodzona),
                        "to nie jest tabela");
        const Przebieg w = uruchomAutomatycznie(QString::fromLatin1(p.tryb), folder);
        EXPECT_EQ(w.kod, p.kod) << w.bledy.toStdString();
        const QString komunikat =
            p.komunikat.contains(QLatin1String("%1")) ? p.komunikat.arg(folder) : p.komunikat;
        EXPECT_TRUE(w.bledy.contains(QLatin1Char('\n') + komunikat) ||
                    w.bledy.startsWith(komunikat))
            << w.bledy.toStdString();
    }
}

} // namespace
} // namespace kw
