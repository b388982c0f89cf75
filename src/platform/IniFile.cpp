/*
 * Keeps an INI file as a list of sections, each with its header line and its raw lines, and with
 * key and value parsed out where a line has them. Reading decodes the bytes, splits them into
 * lines and files each line under the current section. Lookups scan sections and keys without case
 * and take the first match. Writes either replace a stored line's text or insert a new line, and
 * Bajty emits every line again in order. ZapiszKlucze chains reading, setting and saving.
 */
#include "platform/IniFile.h"

#include "platform/Cp1250.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace kw {
namespace {

// Only these two marks are recognised; any other bytes, a big-endian UTF-16 mark included, take
// the Windows-1250 branch.
const QByteArray kBomUtf8("\xEF\xBB\xBF");
const QByteArray kBomUtf16Le("\xFF\xFE");

// Hand-edited files sometimes come back from an editor in Unicode with a byte-order mark;
// everything else is taken for Windows-1250, which decodes any byte.
QString zdekoduj(const QByteArray& bajty) {
    if (bajty.startsWith(kBomUtf8))
        return QString::fromUtf8(bajty.mid(kBomUtf8.size()));
    if (bajty.startsWith(kBomUtf16Le)) {
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        return utf16(bajty.mid(kBomUtf16Le.size()));
    }
    return fromCp1250(bajty);
}

QStringList podzielNaLinie(const QString& tekst) {
    static const QRegularExpression koniecLinii(QStringLiteral("\\r?\\n"));
    // Both CR LF and a lone LF end a line; a lone CR stays inside the line.
    QStringList linie = tekst.split(koniecLinii);
    // A final line break leaves one empty element, and dropping it keeps each save from adding a
    // blank line: "a\r\nb\r\n" splits to "a", "b", "" and ends as "a", "b". Empty input gives one
    // empty element, so the list is never empty here.
    if (linie.last().isEmpty())
        linie.removeLast();
    return linie;
}

std::optional<QString> nazwaSekcji(const QString& linia) {
    const QString t = linia.trimmed();
    // The name lies between '[' and the first ']', and anything after it is ignored: "[ Bank ] ;x"
    // gives "Bank".
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype koniec = t.indexOf(QLatin1Char(']'));
    // "[abc" without a closing bracket is no header; it is parsed as an ordinary line instead.
    if (koniec < 0)
        return std::nullopt;
    return t.mid(1, koniec - 1).trimmed();
}

// A line counts as a comment only when its first non-blank character is ';'. A blank line is not a
// comment.
bool jestKomentarzem(const QString& linia) {
    for (QChar c : linia) {
        if (!c.isSpace())
            return c == QLatin1Char(';');
    }
    return false;
}

// A line break inside a value would start a new key or section when the file is read again.
QString jakoJednaLinia(QString tekst) {
    for (QChar& c : tekst) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.isNull())
            c = QLatin1Char(' ');
    }
    return tekst;
}

bool rowne(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile IniFile::Wczytaj(const QString& sciezka) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    return ZBajtow(plik.readAll());
}

IniFile IniFile::ZBajtow(const QByteArray& bajty) {
    IniFile ini;
    // The headerless section collects the lines before the first header. indeksSekcji skips it
    // because its header is empty, so no name finds it.
    ini.sekcje_.push_back({});
    for (const QString& linia : podzielNaLinie(zdekoduj(bajty))) {
        if (const auto nazwa = nazwaSekcji(linia)) {
            // The header is stored exactly as read, so Bajty writes it back unchanged.
            ini.sekcje_.push_back({*nazwa, linia, {}});
            continue;
        }
        Wiersz w{linia, {}, {}};
        const qsizetype rownosc = linia.indexOf(QLatin1Char('='));
        // rownosc > 0 leaves a line starting with '=' without a key; it survives only as text. For
        // example, "  Konto = 123 " gives the key "Konto" and the value "123".
        if (rownosc > 0 && !jestKomentarzem(linia)) {
            w.klucz = linia.left(rownosc).trimmed();
            w.wartosc = linia.mid(rownosc + 1).trimmed();
        }
        ini.sekcje_.back().wiersze.push_back(std::move(w));
    }
    return ini;
}

std::optional<std::size_t> IniFile::indeksSekcji(const QString& nazwa) const {
    for (std::size_t i = 0; i < sekcje_.size(); ++i) {
        // With duplicate section names the first one wins, for reading and for writing alike.
        if (!sekcje_[i].naglowek.isEmpty() && rowne(sekcje_[i].nazwa, nazwa))
            return i;
    }
    return std::nullopt;
}

const IniFile::Sekcja* IniFile::znajdzSekcje(const QString& nazwa) const {
    const auto i = indeksSekcji(nazwa);
    return i ? &sekcje_[*i] : nullptr;
}

bool IniFile::MaSekcje(const QString& sekcja) const {
    return znajdzSekcje(sekcja) != nullptr;
}

std::optional<QString> IniFile::Wartosc(const QString& sekcja, const QString& klucz) const {
    const Sekcja* s = znajdzSekcje(sekcja);
    if (!s)
        return std::nullopt;
    for (const Wiersz& w : s->wiersze) {
        if (!w.klucz.isEmpty() && rowne(w.klucz, klucz))
            return w.wartosc;
    }
    return std::nullopt;
}

QString IniFile::Czytaj(const QString& sekcja, const QString& klucz,
                        const QString& domyslna) const {
    return Wartosc(sekcja, klucz).value_or(domyslna);
}

int IniFile::CzytajLiczbe(const QString& sekcja, const QString& klucz, int domyslna) const {
    const auto tekst = Wartosc(sekcja, klucz);
    if (!tekst)
        return domyslna;
    bool ok = false;
    const int liczba = tekst->toInt(&ok, 10);
    // "12abc" or "0x10" fails the base-10 parse and gives the default.
    return ok ? liczba : domyslna;
}

bool IniFile::CzytajFlage(const QString& sekcja, const QString& klucz, bool domyslna) const {
    // A value such as "yes" is not an integer, so it gives the default, not false.
    return CzytajLiczbe(sekcja, klucz, domyslna ? 1 : 0) != 0;
}

QStringList IniFile::Klucze(const QString& sekcja) const {
    QStringList klucze;
    if (const Sekcja* s = znajdzSekcje(sekcja)) {
        for (const Wiersz& w : s->wiersze) {
            if (!w.klucz.isEmpty())
                klucze.append(w.klucz);
        }
    }
    return klucze;
}

IniFile::Sekcja& IniFile::sekcjaDoZapisu(const QString& nazwa) {
    // An existing section is reused; otherwise a new one goes at the end of the file, with line
    // breaks removed from its name.
    if (const auto i = indeksSekcji(nazwa))
        return sekcje_[*i];
    const QString czysta = jakoJednaLinia(nazwa);
    sekcje_.push_back({czysta, QLatin1Char('[') + czysta + QLatin1Char(']'), {}});
    return sekcje_.back();
}

void IniFile::Ustaw(const QString& sekcja, const QString& klucz, const QString& wartosc) {
    Sekcja& s = sekcjaDoZapisu(sekcja);
    const QString czystaWartosc = jakoJednaLinia(wartosc);
    for (Wiersz& w : s.wiersze) {
        if (!w.klucz.isEmpty() && rowne(w.klucz, klucz)) {
            // The rewritten line keeps the key's spelling from the file, not the caller's case.
            w.tekst = w.klucz + QLatin1Char('=') + czystaWartosc;
            // The stored value is trimmed, so it matches what reading the line back would give.
            w.wartosc = czystaWartosc.trimmed();
            return;
        }
    }
    // After the last key, so comments and the blank line that close the section stay last.
    auto miejsce = s.wiersze.begin();
    for (auto w = s.wiersze.begin(); w != s.wiersze.end(); ++w) {
        if (!w->klucz.isEmpty())
            miejsce = std::next(w);
    }
    // The key is trimmed as parsing would trim it, so the new line reads back under the same key.
    const QString czystyKlucz = jakoJednaLinia(klucz).trimmed();
    s.wiersze.insert(miejsce, Wiersz{czystyKlucz + QLatin1Char('=') + czystaWartosc, czystyKlucz,
                                     czystaWartosc.trimmed()});
}

void IniFile::UstawLiczbe(const QString& sekcja, const QString& klucz, int wartosc) {
    Ustaw(sekcja, klucz, QString::number(wartosc));
}

void IniFile::UstawFlage(const QString& sekcja, const QString& klucz, bool wartosc) {
    Ustaw(sekcja, klucz, wartosc ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::Bajty() const {
    QByteArray wynik;
    const auto dopisz = [&wynik](const QString& linia) {
        // Every line is written in Windows-1250, whatever the file was read as, so a file that had
        // a byte-order mark is written back without one.
        wynik += toCp1250(linia);
        wynik += "\r\n";
    };
    for (const Sekcja& s : sekcje_) {
        // The headerless first section writes only its lines.
        if (!s.naglowek.isEmpty())
            dopisz(s.naglowek);
        for (const Wiersz& w : s.wiersze)
            dopisz(w.tekst);
    }
    return wynik;
}

bool IniFile::Zapisz(const QString& sciezka) const {
    QSaveFile plik(sciezka);
    // QSaveFile writes to a temporary file and only replaces the target on commit().
    if (!plik.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bajty = Bajty();
    // A short write returns before commit(), so the temporary file is discarded and the old file
    // stays.
    if (plik.write(bajty) != bajty.size())
        return false;
    return plik.commit();
}

bool ZapiszKlucz(const QString& sciezka, const QString& sekcja, const QString& klucz,
                 const QString& wartosc) {
    return ZapiszKlucze(sciezka, sekcja, {{klucz, wartosc}});
}

bool ZapiszKlucze(const QString& sciezka, const QString& sekcja,
                  const QList<QPair<QString, QString>>& kluczeIWartosci) {
    // A missing file reads as an empty IniFile, so the result is created holding just this
    // section.
    IniFile ini = IniFile::Wczytaj(sciezka);
    for (const auto& [klucz, wartosc] : kluczeIWartosci)
        ini.Ustaw(sekcja, klucz, wartosc);
    return ini.Zapisz(sciezka);
}

} // namespace kw
