#pragma once

#include "app/main/TFrmMain.h"
#include "support/Przelewy.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace kw {

class TFrmDrukuj;
class TfrmDoZbiorowkiQuery;

namespace test {

const QString OknoDrukowania = QStringLiteral("kw::TFrmDrukuj");
const QString OknoZbiorowki = QStringLiteral("kw::TfrmDoZbiorowkiQuery");
const QString WzorOgolny4 = QStringLiteral("Przelew ogólny BR - 4 na stronie A4.wzo");
const QString WzorPodatku4 =
    QStringLiteral("Przelew do urzędu skarbowego BR - 4 na stronie A4.wzp");

// A staged program folder with the main window started in it; the window's printer writes
// a PDF file of A4 at 600 dpi from the corner of the paper.
class DrukFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<TFrmMain> uruchom();

    QString folderDanych() const;
    std::vector<Wiersz> historia() const;
    std::vector<Wiersz> zbiorowka() const;

    // The print dialog answered: the template selected (none when empty), the batch box set,
    // then "&Drukuj".
    void drukujZ(const QString& wzor, bool zbiorowka = false,
                 std::function<void(TFrmDrukuj&)> ustaw = {});
    void anulujDrukowanie();
    // The batch query answered with OK (after `ustaw`) or "Anuluj".
    void zapytanieZbiorowki(bool ok, std::function<void(TfrmDoZbiorowkiQuery&)> ustaw = {});

    // The answers of the two dialogs for the next time they open; each is used once.
    std::function<int(QDialog&)> obslugaDrukowania_, obslugaZbiorowki_;

    TempProgramDir dir;
    ScriptedMessages messages;
    ScriptedModals modals;
    std::unique_ptr<TFrmMain> okno;
    QString pdf;
};

// The page of a PDF file rasterised by pdftoppm at `dpi`.
QImage Rasteryzuj(const QString& pdf, int dpi);

} // namespace test
} // namespace kw
