#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace kw {

// An amount as a fixed-point number of ten-thousandths, so sums and rounding are exact.
class Kwota {
public:
    static constexpr std::int64_t Skala = 10000;
    // The whole digits of a transfer's amount: its table column holds 15 characters with two
    // decimals; a minus sign takes the place of one digit.
    static constexpr int CyfryCalosciPrzelewu = 12;

    constexpr Kwota() = default;
    static constexpr Kwota zDziesieciotysiecznych(std::int64_t v) { return Kwota(v); }
    static constexpr Kwota zGroszy(std::int64_t grosze) { return Kwota(grosze * 100); }

    // Accepts a decimal comma or dot, spaces and no-break spaces as thousands separators and
    // a leading minus; at most four decimals. Empty text or anything else gives nullopt.
    static std::optional<Kwota> Parsuj(const QString& tekst);

    constexpr std::int64_t dziesieciotysieczne() const { return v_; }

    // Rounded to whole grosze, halves to even.
    Kwota ZaokraglonaDoGroszy() const;
    // Whole grosze after rounding to grosze.
    std::int64_t grosze() const { return ZaokraglonaDoGroszy().v_ / 100; }
    bool zero() const { return v_ == 0; }

    // "#,##0.00" with a decimal comma and the no-break space between thousands.
    QString Sformatowana() const;
    // Plain "1234.56": the dot form that files and command lines exchange.
    QString ZKropka() const;

    constexpr Kwota operator+(Kwota o) const { return Kwota(v_ + o.v_); }
    constexpr Kwota operator-(Kwota o) const { return Kwota(v_ - o.v_); }
    constexpr Kwota& operator+=(Kwota o) {
        v_ += o.v_;
        return *this;
    }
    constexpr Kwota& operator-=(Kwota o) {
        v_ -= o.v_;
        return *this;
    }
    constexpr auto operator<=>(const Kwota&) const = default;

private:
    constexpr explicit Kwota(std::int64_t v) : v_(v) {}
    std::int64_t v_ = 0;
};

// Halves to even (banker's rounding), as the forms' coordinates and the amounts need.
std::int64_t ZaokraglijPolowyDoParzystej(std::int64_t licznik, std::int64_t mianownik);

} // namespace kw
