/*
 * Hashes the entry password in libsodium's argon2id string format and checks a typed password
 * against either that hash or a clear-text value. Both paths upper-case the text first, so hashing
 * and checking see the same bytes whatever case was typed. Both also initialise libsodium before
 * using it.
 */
#include "settings/HasloWejscia.h"

#include <sodium.h>
#include <stdexcept>

namespace kw {
namespace {

void przygotujSodium() {
    // sodium_init returns 0 on the first call and 1 on later ones, so calling this before every
    // use is harmless; only a negative result means failure.
    if (sodium_init() < 0)
        throw std::runtime_error("Nie można przygotować biblioteki libsodium.");
}

QByteArray tekstHasla(const QString& haslo) {
    return haslo.toUpper().toUtf8();
}

} // namespace

QString SkrotHasla(const QString& haslo) {
    przygotujSodium();
    const QByteArray tekst = tekstHasla(haslo);
    char skrot[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(skrot, tekst.constData(), static_cast<unsigned long long>(tekst.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Brak pamięci do zapisania hasła.");
    // crypto_pwhash_str leaves a NUL-terminated ASCII string in the buffer, and it is read up to
    // that NUL.
    return QString::fromLatin1(skrot);
}

bool HasloJawne(const QString& zapisane) {
    // Any value without the argon2id prefix counts as clear text, an empty one included.
    return !zapisane.startsWith(QLatin1String("$argon2id$"));
}

bool HasloPasuje(const QString& wpisane, const QString& zapisane) {
    if (HasloJawne(zapisane))
        return wpisane.toUpper() == zapisane.toUpper();
    przygotujSodium();
    const QByteArray tekst = tekstHasla(wpisane);
    return crypto_pwhash_str_verify(zapisane.toLatin1().constData(), tekst.constData(),
                                    static_cast<unsigned long long>(tekst.size())) == 0;
}

} // namespace kw
