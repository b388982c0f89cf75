/*
 * Converts between QString and Windows-1250 bytes. Bytes below 0x80 map to the same code; higher
 * bytes go through dbf::Cp1250ToUnicode. Encoding uses a reverse map built once from that
 * function.
 */
#include "platform/Cp1250.h"

#include "dbf/Text.h"

#include <unordered_map>

namespace kw {
namespace {

const std::unordered_map<char16_t, char>& reverseTable() {
    // The function-local static is initialised once on first use. If two bytes decoded to the same
    // character, emplace would keep the lower byte.
    static const auto table = [] {
        std::unordered_map<char16_t, char> map;
        for (int b = 0x80; b < 0x100; ++b)
            map.emplace(dbf::Cp1250ToUnicode(static_cast<unsigned char>(b)), static_cast<char>(b));
        return map;
    }();
    return table;
}

} // namespace

QByteArray toCp1250(const QString& text) {
    // The output has exactly one byte per UTF-16 code unit of `text`, so its size is fixed up
    // front.
    QByteArray out(text.size(), Qt::Uninitialized);
    const auto& reverse = reverseTable();
    char* bajt = out.data();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            *bajt++ = static_cast<char>(u);
            continue;
        }
        const auto it = reverse.find(u);
        *bajt++ = it == reverse.end() ? '?' : it->second;
    }
    return out;
}

QString fromCp1250(const char* data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    QChar* znak = out.data();
    for (qsizetype i = 0; i < size; ++i)
        znak[i] = QChar(dbf::Cp1250ToUnicode(static_cast<unsigned char>(data[i])));
    return out;
}

QString fromCp1250(const QByteArray& bytes) {
    return fromCp1250(bytes.constData(), bytes.size());
}

} // namespace kw
