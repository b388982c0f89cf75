#pragma once

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace kw {

// "Wydruk tekstowy": the dot-matrix printer's emulation and its coding of Polish letters.
class TFrmUstaw : public QDialog {
    Q_OBJECT
public:
    explicit TFrmUstaw(QWidget* parent = nullptr);

    // EPSON FX for "E", IBM Proprinter for anything else.
    void UstawEmulacje(const QString& drukarka);
    QString Emulacja() const;
    // "M", "L" or "G"; any other value leaves every button unchecked.
    void UstawPolskieZnaki(const QString& polskieZnaki);
    // The checked coding, or `dotychczasowe` when none is checked.
    QString PolskieZnaki(const QString& dotychczasowe) const;
    void UstawNiePokazuj(bool niePokazuj);
    bool NiePokazuj() const;

private:
    QWidget* UtworzEmulacje();
    QWidget* UtworzPolskieZnaki();
    QWidget* UtworzPrzyciski();
    void cbNiePokazujClick(bool zaznaczony);

    QRadioButton* rbIBM;
    QRadioButton* rbEpson;
    QRadioButton* rbMazowia;
    QRadioButton* rbLatin;
    QRadioButton* rbBezLiter;
    QCheckBox* cbNiePokazuj;
};

} // namespace kw
