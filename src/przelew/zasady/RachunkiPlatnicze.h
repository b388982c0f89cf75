#pragma once

#include <QString>

namespace kw {

// An account built by the program, or the message that tells why none could be built.
struct WygenerowanyRachunek {
    QString rachunek;
    QString blad; // empty on success
};

// The tax office's micro-account of a taxpayer; the identifier type is the whole list text
// ("N - NIP", "P - PESEL" ...), of which the first character is the code. Only a valid Polish
// NIP or an 11-digit PESEL gives an account.
WygenerowanyRachunek MikrorachunekPodatkowy(const QString& typIdentyfikatora,
                                            const QString& identyfikator);

// The payer's individual ZUS account from a valid Polish NIP and the declaration range
// ("01-39" ..., "płatnik zagraniczny").
WygenerowanyRachunek RachunekZUS(const QString& nip, const QString& zakresDeklaracji);

} // namespace kw
