#include "platform/Cp1250.h"

#include "dbf/Text.h"

#include <unordered_map>

namespace kw {
namespace {

const std::unordered_map<char16_t, char>& reverseTable() {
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
    QByteArray out;
    out.reserve(text.size());
    const auto& reverse = reverseTable();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            out.append(static_cast<char>(u));
            continue;
        }
        const auto it = reverse.find(u);
        out.append(it == reverse.end() ? '?' : it->second);
    }
    return out;
}

QString fromCp1250(const char* data, qsizetype size) {
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out.append(QChar(dbf::Cp1250ToUnicode(b)));
    }
    return out;
}

QString fromCp1250(const QByteArray& bytes) {
    return fromCp1250(bytes.constData(), bytes.size());
}

} // namespace kw
