#pragma once

#include <QObject>
#include <QPushButton>
#include <QString>

namespace kw {

// F1 in any window of the program opens the help page; installed once on the application.
class KlawiszPomocy : public QObject {
public:
    explicit KlawiszPomocy(QString folderProgramu, QObject* rodzic = nullptr);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QString folderProgramu_;
};

// Installs F1 for the whole application, which owns the filter.
void InstalujKlawiszPomocy(const QString& folderProgramu);

// The "Pomoc" button of a window: the same page as F1, for those who reach for the mouse.
QPushButton* PrzyciskPomocy(const QString& folderProgramu, QWidget* rodzic);

} // namespace kw
