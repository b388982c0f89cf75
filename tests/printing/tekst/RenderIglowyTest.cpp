#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace kw {
namespace {

struct Wynik {
    int kod;
    QString bledy;
};

Wynik Render(const QStringList& argumenty) {
    QProcess p;
    p.start(QStringLiteral(KW_CLI), QStringList{QStringLiteral("render")} + argumenty);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// The command writes the bytes a print would send, with the settings of CONFIG.INI and no
// window.
TEST(RenderIglowy, WritesTheStreamWithTheSettingsOfConfigIni) {
    test::TempProgramDir dir{false};
    dir.write(QStringLiteral("CONFIG.INI"), "[Parametry]\r\nDrukarka=I\r\nPolskieZnaki=G\r\n"
                                            "Czcionka12CPI=1\r\nMarginesLewy=5\r\nPrzesuw=100\r\n");
    dir.write(QStringLiteral("Test igłowa.wzo"), ";opis\r\nNa <WN1 05>.\r\n");
    const Wynik w = Render({dir.file(QStringLiteral("Test igłowa.wzo")), QStringLiteral("--config"),
                            dir.file(QStringLiteral("CONFIG.INI")), QStringLiteral("--set"),
                            QStringLiteral("NAZWAW1=Łódź SA"), QStringLiteral("--out"),
                            dir.file(QStringLiteral("wydruk.prn"))});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("wydruk.prn")).toHex(' '),
              QByteArray::fromHex("1b45 1b4f 1b5000 1b3a 1b3324"
                                  "2020 4e6120 4c082f 6f0827 64 7a0827 20 2e 0d0a"
                                  "1b46 1b3364 0d0a")
                  .toHex(' '));
}

TEST(RenderIglowy, AWidthThatIsNotANumberFailsAndWritesNothing) {
    test::TempProgramDir dir{false};
    dir.write(QStringLiteral("Test igłowa.wzo"), "a\r\n<WN1 >\r\n");
    const Wynik w = Render({dir.file(QStringLiteral("Test igłowa.wzo")), QStringLiteral("--out"),
                            dir.file(QStringLiteral("wydruk.prn"))});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("\"Test igłowa.wzo\", wiersz 2")))
        << w.bledy.toStdString();
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("wydruk.prn"))));
}

} // namespace
} // namespace kw
