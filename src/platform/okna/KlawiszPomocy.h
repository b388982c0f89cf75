#pragma once

#include <QObject>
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

} // namespace kw
