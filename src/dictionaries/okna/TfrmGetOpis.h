#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace kw {

// The pick-list window: one line a choice; Enter or a double click takes the selected line,
// Esc cancels.
class TfrmGetOpis : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGetOpis(QWidget* parent = nullptr);

    void UstawLinie(const QStringList& linie);
    // The selected line, empty when none is selected.
    QString WybranaLinia() const;

protected:
    bool eventFilter(QObject* obiekt, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool ZamknijKlawiszem(int klawisz);

    QListWidget* lbLista;
};

} // namespace kw
