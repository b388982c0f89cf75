/*
 * Shapes a typed account number for printing: CyfryNrb accepts a valid 26-digit NRB in any spacing
 * and the constructor writes it as CC-BBBBBBBB-rest; any other input keeps its own characters and
 * UlozWedlugSeparatorow only moves dashes. s_ is the shape the part getters cut at fixed 1-based
 * positions, which depend on nrb_.
 */
#include "printing/KontoWydruku.h"

#include "printing/TekstyWydruku.h"
#include "przelew/zasady/NumerKonta.h"
#include "przelew/zasady/Teksty.h"
#include "przelew/zasady/Znaki.h"

#include <QStringList>
#include <optional>

namespace kw {

namespace {

constexpr qsizetype DlugoscNrb = 26;

// 1-based; true only for an ASCII digit inside the string.
bool CyfraNa(const QString& s, qsizetype pozycja) {
    return pozycja <= s.size() && s.at(pozycja - 1).unicode() >= '0' &&
           s.at(pozycja - 1).unicode() <= '9';
}

// Drops a separator at `usun` and puts a dash before `kreska`, as the shape needs.
void UlozKreski(QString& s, qsizetype usun, qsizetype kreska) {
    // Old shape example: 1234-56781234 loses the dash at 5 and gains one before 9, giving
    // 12345678-1234.
    if (s.size() > usun - 1 && !CyfraNa(s, usun))
        s.remove(usun - 1, 1);
    if (s.size() > kreska - 1 && CyfraNa(s, kreska))
        s.insert(kreska - 1, QLatin1Char('-'));
}

// The 26 digits of a valid NRB typed with or without the country prefix PL, in any grouping of
// spaces and dashes.
std::optional<QString> CyfryNrb(const QString& wpisane) {
    QString reszta = Przytnij(wpisane);
    if (reszta.startsWith(QLatin1String("PL"), Qt::CaseInsensitive))
        reszta.remove(0, 2);
    QString cyfry;
    for (QChar c : reszta) {
        // Digits outside ASCII, and anything but spaces and dashes, reject the whole input.
        if (c.isDigit() && c.unicode() < 128)
            cyfry += c;
        else if (!c.isSpace() && c != QLatin1Char('-'))
            return std::nullopt;
    }
    if (cyfry.size() != DlugoscNrb || !SprawdzNumerKonta(cyfry))
        return std::nullopt;
    return cyfry;
}

} // namespace

KontoWydruku::KontoWydruku(const QString& wpisane, bool dodajKreski) {
    if (const std::optional<QString> cyfry = CyfryNrb(wpisane)) {
        s_ = cyfry->left(2) + QLatin1Char('-') + cyfry->mid(2, 8) + QLatin1Char('-') +
             cyfry->mid(10);
        nrb_ = true;
    } else {
        UlozWedlugSeparatorow(Przytnij(wpisane));
    }
    // Only tekst_ gets the doubled dashes; s_ keeps single ones so the cut positions stay fixed.
    tekst_ = dodajKreski ? PodwojMyslniki(s_) : s_;
}

void KontoWydruku::UlozWedlugSeparatorow(const QString& wpisane) {
    s_ = wpisane;
    if (!s_.isEmpty() && CzySameCyfry(s_) && SprawdzNumerKonta(s_))
        s_.insert(std::min<qsizetype>(2, s_.size()), QLatin1Char('-'));
    nrb_ = s_.size() >= 3 && (s_.at(2) == QLatin1Char('-') || s_.at(2) == QLatin1Char(' '));
    if (nrb_)
        UlozKreski(s_, 8, 12);
    else
        UlozKreski(s_, 5, 9);
}

QString KontoWydruku::CyfryKontrolne() const {
    return nrb_ ? Wytnij(s_, 1, 2) : QString();
}

QString KontoWydruku::NumerBanku() const {
    return nrb_ ? Wytnij(s_, 4, 8) : Wytnij(s_, 1, 8);
}

QString KontoWydruku::NumerRachunku() const {
    return Wytnij(s_, nrb_ ? 13 : 10);
}

QString KontoWydruku::Nadmiar() const {
    return Wytnij(s_, nrb_ ? 30 : 27);
}

QString KontoWydruku::KoncowkaZUS() const {
    return QString(7, QLatin1Char(' ')) + Wytnij(s_, nrb_ ? 20 : 17, 2);
}

QString KontoWydruku::GrupyCzterocyfrowe() const {
    if (!nrb_)
        return {};
    const QString g = TylkoCyfry(Wytnij(s_, 13, s_.size() - 2));
    QStringList czesci{Wytnij(s_, 1, 2), Wytnij(s_, 4, 4), Wytnij(s_, 8, 4)};
    // p = 1, 5, 9, 13 gives the 16 account digits as four groups, after CC and the bank number as
    // two groups.
    for (qsizetype p = 1; p <= 13; p += 4)
        czesci << Wytnij(g, p, 4);
    return czesci.join(QLatin1Char(' '));
}

} // namespace kw
