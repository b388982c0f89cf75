/*
 * Fills the print dialog from the settings and options, runs it modally and reads the choices back
 * into both. The template kind from the context picks the GIF labels, the file masks and the
 * remembered template, and batch mode trims the dialog down to its margins. WybierzWzorWydruku
 * wraps this with the stored presets, which go out to the options before the run and come back
 * after acceptance.
 */
#include "printing/okna/WybierzWzor.h"

#include "platform/KursorKlepsydry.h"
#include "platform/okna/ModalRunner.h"
#include "printing/dialog/RegulyDialogu.h"
#include "printing/okna/TFrmDrukuj.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <optional>

namespace kw {
namespace {

void UstawTrybGif(TFrmDrukuj& d) {
    d.BitBtn1->setText(QStringLiteral("Utwórz"));
    d.bbtnWybDruk->hide();
    d.setWindowTitle(QStringLiteral("Tworzenie pliku GIF - wybierz właściwy formularz przelewu "));
    d.gbMarginesy->setTitle(QStringLiteral("marginesy"));
}

void UstawOpcje(TFrmDrukuj& d, const KontekstDrukowania& k, const OpcjeWydruku& o) {
    const Ustawienia& u = k.ustawienia;
    d.CheckBox1->setChecked(DomyslnieDoHistorii(u.RePrintInHistory, k.uzyjPonownie));
    d.CheckBox2->setChecked(u.DrukowanieDaty);
    d.CheckBox3->setChecked(o.dodawajDoZbiorowki);
    d.CheckBox5->setChecked(o.jednaStrona);
    d.CheckBox11->setChecked(u.CalyPodgladWydruku);
    d.CheckBox8->setChecked(o.tylkoDwie);
    d.CheckBox12->setChecked(o.tylkoJeden);
    (u.DrukujTylkoGorne ? d.rbGorne : d.rbDolne)->setChecked(true);
    (u.DrukujTylkoLewy ? d.rbLewy : d.rbPrawy)->setChecked(true);
    // Called after every box is set, so it works on their final values.
    d.ZastosujWlaczenie();
}

void UstawTrybZbiorowki(TFrmDrukuj& d, const Ustawienia& u) {
    d.SpinEdit1->setValue(u.MarginesGorny);
    d.SpinEdit2->setValue(u.MarginesLewy);
    d.FileListBox1->hide();
    d.pnlOpcje->hide();
    d.BitBtn4->hide();
    d.BitBtn1->setFocus();
    d.setWindowTitle(QStringLiteral("Drukowanie zbiorówki"));
    d.adjustSize();
}

void PrzejmijMarginesy(const TFrmDrukuj& d, Ustawienia& u) {
    u.MarginesGorny = d.SpinEdit1->value();
    u.MarginesLewy = d.SpinEdit2->value();
}

void PrzejmijWybor(const TFrmDrukuj& d, KontekstDrukowania& k, OpcjeWydruku& o,
                   const QString& rodzaj) {
    Ustawienia& u = k.ustawienia;
    u.WzorWydruku = d.WybranyPlik();
    o.kodFormularza = d.Label4->text();
    o.doHistorii = d.CheckBox1->isChecked();
    PrzejmijMarginesy(d, u);
    u.DrukowanieDaty = d.CheckBox2->isChecked();
    o.dodawajDoZbiorowki = d.CheckBox3->isChecked();
    o.jednaStrona = d.CheckBox5->isChecked();
    o.tylkoDwie = d.CheckBox8->isChecked();
    o.tylkoJeden = d.CheckBox12->isChecked();
    // A disabled button counts as chosen: with rbGorne disabled, the setting becomes true
    // whichever button is checked.
    u.DrukujTylkoGorne = d.rbGorne->isChecked() || !d.rbGorne->isEnabled();
    u.DrukujTylkoLewy = d.rbLewy->isChecked() || !d.rbLewy->isEnabled();
    u.CalyPodgladWydruku = d.CheckBox11->isChecked();
    // Storing the choice under its kind makes the next opening of the same kind start from it.
    if (QString Ustawienia::*wzor = WzorRodzaju(rodzaj))
        u.*wzor = u.WzorWydruku;
}

} // namespace

bool WybierzWzor(KontekstDrukowania& k, OpcjeWydruku& o, bool trybZbiorowki, bool bezZbiorowki,
                 QWidget* rodzic) {
    // Held in an optional so the busy cursor ends before the modal run, rather than lasting while
    // the user chooses.
    std::optional<KursorKlepsydry> klepsydra(std::in_place);
    TFrmDrukuj d(k, rodzic);
    const RodzajDialogu rodzaj = RozpoznajRodzaj(k.rodzaj);
    if (rodzaj.gif)
        UstawTrybGif(d);
    d.UstawFolder(k.folderProgramu, MaskaWzorow(rodzaj.rodzaj));
    Ustawienia& u = k.ustawienia;
    if (QString Ustawienia::*wzor = WzorRodzaju(rodzaj.rodzaj)) {
        // Set before the dialog runs, so it stays even if the user cancels.
        u.WzorWydruku = u.*wzor;
        d.setWindowTitle(d.windowTitle() + DopiskTytulu(rodzaj.rodzaj));
    }
    d.SpinEdit1->setValue(u.MarginesGorny);
    d.SpinEdit2->setValue(u.MarginesLewy);
    // A path that is not an existing file leaves the list without a selection, and WybranyPlik
    // then returns empty.
    if (QFileInfo(u.WzorWydruku).isFile())
        d.ZaznaczPlik(u.WzorWydruku);
    UstawOpcje(d, k, o);
    if (trybZbiorowki)
        UstawTrybZbiorowki(d, u);
    // The box can no longer be changed, but its preset tick is still read back into
    // dodawajDoZbiorowki on acceptance.
    if (bezZbiorowki)
        d.CheckBox3->setEnabled(false);
    klepsydra.reset();
    if (UruchomModalnie(d) != QDialog::Accepted)
        return false;
    if (trybZbiorowki)
        PrzejmijMarginesy(d, u);
    else
        PrzejmijWybor(d, k, o, rodzaj.rodzaj);
    return true;
}

// Cancel leaves the presets as they were, even though the options were already overwritten from
// them.
bool WybierzWzorWydruku(KontekstDrukowania& k, OpcjeWydruku& o, bool bezZbiorowki,
                        QWidget* rodzic) {
    Ustawienia& u = k.ustawienia;
    o.dodawajDoZbiorowki = u.DodawajDoZbiorowki;
    o.jednaStrona = u.DrukujJednaStrona;
    o.tylkoDwie = u.DrukujTylkoDwie;
    o.tylkoJeden = u.DrukujTylkoJeden;
    if (!WybierzWzor(k, o, false, bezZbiorowki, rodzic))
        return false;
    u.DodawajDoZbiorowki = o.dodawajDoZbiorowki;
    u.DrukujJednaStrona = o.jednaStrona;
    u.DrukujTylkoDwie = o.tylkoDwie;
    u.DrukujTylkoJeden = o.tylkoJeden;
    return true;
}

} // namespace kw
