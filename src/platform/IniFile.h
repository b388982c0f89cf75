#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kw {

// An INI file read the way the Windows private-profile functions read it: sections and keys
// compared without case, the first occurrence wins, values trimmed of surrounding blanks.
// Lines it does not understand (comments, junk, keys nobody asks for) are written back where
// they stood. On disk: Windows-1250 with CR LF.
class IniFile {
public:
    // A missing, unreadable or damaged file reads as far as it can; never fails.
    static IniFile Wczytaj(const QString& sciezka);
    static IniFile ZBajtow(const QByteArray& bajty);

    bool MaSekcje(const QString& sekcja) const;
    std::optional<QString> Wartosc(const QString& sekcja, const QString& klucz) const;
    QString Czytaj(const QString& sekcja, const QString& klucz, const QString& domyslna = {}) const;
    // Decimal text; anything else gives the default.
    int CzytajLiczbe(const QString& sekcja, const QString& klucz, int domyslna) const;
    // "1"/"0"; any non-zero integer is true, anything else gives the default.
    bool CzytajFlage(const QString& sekcja, const QString& klucz, bool domyslna) const;
    // Keys of the first section of that name, in file order.
    QStringList Klucze(const QString& sekcja) const;

    // Sets the first occurrence of the key, or appends it to the section, or appends the section.
    void Ustaw(const QString& sekcja, const QString& klucz, const QString& wartosc);
    void UstawLiczbe(const QString& sekcja, const QString& klucz, int wartosc);
    void UstawFlage(const QString& sekcja, const QString& klucz, bool wartosc);

    QByteArray Bajty() const;
    // Atomic: the old file stays whole when writing fails.
    bool Zapisz(const QString& sciezka) const;

private:
    struct Wiersz {
        QString tekst; // the line as it stands in the file
        QString klucz; // empty for blank lines, comments and lines without '='
        QString wartosc;
    };
    struct Sekcja {
        QString nazwa;
        QString naglowek; // empty for the lines before the first section
        std::vector<Wiersz> wiersze;
    };

    std::optional<std::size_t> indeksSekcji(const QString& nazwa) const;
    const Sekcja* znajdzSekcje(const QString& nazwa) const;
    Sekcja& sekcjaDoZapisu(const QString& nazwa);

    std::vector<Sekcja> sekcje_;
};

// WritePrivateProfileString: reads the file, sets the keys of one section, writes it back.
bool ZapiszKlucz(const QString& sciezka, const QString& sekcja, const QString& klucz,
                 const QString& wartosc);
bool ZapiszKlucze(const QString& sciezka, const QString& sekcja,
                  const QList<QPair<QString, QString>>& kluczeIWartosci);

} // namespace kw
