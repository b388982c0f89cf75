#pragma once

#include "dbf/Error.h"
#include "dictionaries/Slownik.h"
#include "dictionaries/okna/ModelSlownika.h"
#include "dictionaries/okna/TfrmEdycjaWpisu.h"
#include "platform/okna/ModalRunner.h"
#include "platform/okna/PytaniaOkien.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QPushButton;
class QTableView;

namespace kw {

// A dictionary window: the list of entries with "Nowy", "Popraw", "Usuń", "Wybierz" and
// "Wyjście". In selection mode choosing an entry closes the window with it; otherwise the same
// gestures correct the entry.
class TfrmSlownik : public QDialog {
    Q_OBJECT
public:
    using FabrykaEdytora = std::function<std::unique_ptr<TfrmEdycjaWpisu>(QWidget*)>;

    TfrmSlownik(Slownik& slownik, bool wybor, const QString& tytul,
                std::vector<KolumnaSlownika> kolumny, FabrykaEdytora edytor,
                QWidget* parent = nullptr);

    bool Wybor() const { return wybor_; }
    // The chosen entry, set when the window closes with OK.
    const std::optional<WpisSlownika>& Wynik() const { return wynik_; }

    void NowyExecute();
    void PoprawExecute();
    void UsunExecute();
    void WybierzExecute();

protected:
    bool eventFilter(QObject* obiekt, QEvent* event) override;

private:
    QPushButton* przycisk(const char* nazwa, QAction* akcja);
    QAction* akcja(const char* nazwa, const QString& tekst, const QKeySequence& klawisz);
    void zbudujSiatke(const std::vector<KolumnaSlownika>& kolumny);
    void zbudujPolecenia();
    void ustawSzerokosciKolumn();
    std::optional<WpisSlownika> edytuj(const WpisSlownika& wpis);
    // Shows the rows again and enables the commands that need an entry.
    void AktualizujPolecenia();
    bool klawiszSiatki(int klawisz, Qt::KeyboardModifiers modyfikatory);

    Slownik& slownik_;
    bool wybor_;
    FabrykaEdytora edytor_;
    std::optional<WpisSlownika> wynik_;
    ModelSlownika* model_ = nullptr;

public:
    QTableView* DBGrid1 = nullptr;
    QAction *Nowy = nullptr, *Popraw = nullptr, *Usun = nullptr, *Wybierz = nullptr,
            *Wyjscie = nullptr;
    QPushButton *bbtnNowy = nullptr, *bbtnPopraw = nullptr, *bbtnUsun = nullptr,
                *bbtnWybierz = nullptr, *bbtnWyjscie = nullptr;
    QMenu* PopupMenu1 = nullptr;
};

// Opens a dictionary window modally and returns the chosen entry, or nothing when the window
// was left without a choice. A table that cannot be opened is reported and nothing is chosen.
template <class Okno>
std::optional<WpisSlownika> PokazSlownik(const RodzajSlownika& rodzaj, bool wybor,
                                         const QString& folderDanych, QWidget* rodzic) {
    PytaniaOkien pytania(rodzic);
    std::optional<Slownik> slownik;
    try {
        slownik.emplace(rodzaj, folderDanych, pytania);
    } catch (const dbf::Error& blad) {
        pytania.Blad(blad);
        return std::nullopt;
    }
    Okno okno(*slownik, wybor, rodzic);
    if (UruchomModalnie(okno) != QDialog::Accepted)
        return std::nullopt;
    return okno.Wynik();
}

} // namespace kw
