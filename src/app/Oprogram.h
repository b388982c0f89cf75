#pragma once

#include "przelew/Srodowisko.h"

#include <QDialog>

class QLabel;

namespace kw {

// The About box shown at start and from the help.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(const Srodowisko& srodowisko, QWidget* parent = nullptr);

    // A double-click on the product name or the version shows the full version.
    void ProductNameDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* etykieta(const QString& nazwa, const QString& tekst);

    QString wersjaPelna_;
    QLabel* ProductName_ = nullptr;
    QLabel* Version_ = nullptr;
};

} // namespace kw
