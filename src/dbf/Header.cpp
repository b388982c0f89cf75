/*
 * Reads, validates and writes the dBASE-style table header: a 32-byte prefix with version, update
 * date, record count and the header and record lengths, then one 32-byte descriptor per column
 * closed by a terminator byte. ReadHeader fetches as many bytes as the prefix declares and hands
 * them to ParseHeader, which checks each descriptor, the header length and the record length
 * before computeLayout fills the column offsets and the name lookup. MakeHeader runs the same
 * layout step on a schema that schemaProblem has checked, and EncodeHeader turns the result into
 * bytes. All multi-byte numbers are little endian.
 */
#include "dbf/Header.h"

#include "dbf/Error.h"
#include "dbf/Text.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <string_view>

namespace kw::dbf {
namespace {

constexpr unsigned char kVersionDbase3 = 0x03;
constexpr unsigned char kCodePage1250 = 0xC8;
constexpr unsigned char kFieldTerminator = 0x0D;
constexpr size_t kDescriptorSize = 32;
constexpr int kMaxFields = 255;
constexpr size_t kFoxProBacklink = 263;
// dBASE III and IV, Clipper and FoxPro, then Visual FoxPro's; other letters are no writer's.
constexpr const char* kKnownTypes = "CNFLDMBGIPQTVWY";

std::uint32_t read16(const std::string& b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

std::uint32_t read32(const std::string& b, size_t at) {
    return read16(b, at) | read16(b, at + 2) << 16;
}

void put16(std::string& b, size_t at, std::uint32_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& b, size_t at, std::uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

[[noreturn]] void damaged(const std::string& path, const std::string& what) {
    throw DamagedTable(path, what);
}

// One to ten characters, a letter first, then letters, digits or underscores.
bool validName(const std::string& name) {
    if (name.empty() || name.size() > 10 || !(std::isalpha(static_cast<unsigned char>(name[0]))))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

Field parseDescriptor(const std::string& b, size_t at, const std::string& path) {
    Field f;
    // The name takes at most 11 bytes and stops early at a NUL; it is trimmed and upper-cased
    // before validation.
    const size_t nameEnd = std::min(b.find('\0', at), at + 11);
    f.name = UpperAscii(Trim(b.substr(at, nameEnd - at)));
    f.type = static_cast<char>(std::toupper(static_cast<unsigned char>(b[at + 11])));
    f.width = static_cast<unsigned char>(b[at + 16]);
    f.decimals = static_cast<unsigned char>(b[at + 17]);
    if (f.type == 'C') { // Clipper keeps the high byte of long text widths in the decimals
        // Example: a width byte of 16 and decimals of 1 give 16 + 256 = 272.
        f.width += f.decimals * 256;
        f.decimals = 0;
    }
    if (!validName(f.name) || f.width == 0 || !std::isalpha(static_cast<unsigned char>(f.type)))
        damaged(path, "błędny opis kolumny nr " + std::to_string((at - 32) / kDescriptorSize + 1));
    if (std::string_view(kKnownTypes).find(f.type) == std::string_view::npos)
        damaged(path, "nieznany typ \"" + std::string(1, f.type) + "\" kolumny " + f.name);
    return f;
}

// dBASE III PLUS and every later writer end the header right after the terminator; dBASE III
// 1.x left a NUL after it; Visual FoxPro keeps a 263-byte container path there.
bool headerLengthFits(const std::string& b, std::uint32_t length, size_t columns) {
    // Example with 3 columns: the terminator sits at 32 + 96 = 128, so the length must be 129, or
    // 130 with a NUL at 129, or 129 + 263 = 392 for version bytes 0x30 to 0x32.
    const size_t terminator = 32 + kDescriptorSize * columns;
    if (terminator >= b.size() || static_cast<unsigned char>(b[terminator]) != kFieldTerminator)
        return false;
    const auto version = static_cast<unsigned char>(b[0]);
    if (version >= 0x30 && version <= 0x32)
        return length == terminator + 1 + kFoxProBacklink;
    return length == terminator + 1 || (length == terminator + 2 && b[terminator + 1] == '\0');
}

void computeLayout(Header& h) {
    h.offsets.clear();
    h.positions.clear();
    // Starts at 1 to skip the flag byte: widths 10 and 8 give offsets 1 and 11.
    std::uint32_t at = 1;
    for (const Field& f : h.fields) {
        h.positions.emplace(UpperAscii(f.name), static_cast<int>(h.offsets.size()));
        h.offsets.push_back(at);
        at += static_cast<std::uint32_t>(f.width);
    }
}

std::uint32_t sumOfWidths(const Schema& fields) {
    // Counting from 1 includes the flag byte, so widths 10 and 8 give 19.
    std::uint32_t sum = 1;
    for (const Field& f : fields)
        sum += static_cast<std::uint32_t>(f.width);
    return sum;
}

std::string schemaProblem(const Schema& schema) {
    if (schema.empty() || schema.size() > kMaxFields)
        return "niedozwolona liczba kolumn";
    for (size_t i = 0; i < schema.size(); ++i) {
        const Field& f = schema[i];
        // Names must already be upper case, so the exact duplicate comparison also catches names
        // differing only in case.
        if (!validName(f.name) || UpperAscii(f.name) != f.name)
            return "niedozwolona nazwa kolumny " + f.name;
        for (size_t j = 0; j < i; ++j)
            if (schema[j].name == f.name)
                return "powtórzona kolumna " + f.name;
        // A numeric column keeps at least two places beside its decimals: width 5 allows at most
        // 3.
        const bool ok = (f.type == 'C' && f.width >= 1 && f.width <= 254 && f.decimals == 0) ||
                        (f.type == 'N' && f.width >= 1 && f.width <= 20 && f.decimals >= 0 &&
                         (f.decimals == 0 || f.decimals <= f.width - 2)) ||
                        (f.type == 'L' && f.width == 1 && f.decimals == 0) ||
                        (f.type == 'D' && f.width == 8 && f.decimals == 0);
        if (!ok)
            return "niedozwolony typ lub szerokość kolumny " + f.name;
    }
    return {};
}

} // namespace

std::uint32_t Header::rowsInFile(std::uint64_t fileSize) const {
    // The division drops a partial trailing record: header 97, record 20 and file 150 give 53 / 20
    // = 2 rows. The result is capped at UINT32_MAX.
    if (fileSize <= headerLength)
        return 0;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>((fileSize - headerLength) / recordLength, UINT32_MAX));
}

int Header::position(std::string_view name) const {
    const auto found = positions.find(UpperAscii(name));
    return found == positions.end() ? -1 : found->second;
}

std::uint32_t DeclaredHeaderLength(const std::string& first32Bytes) {
    return first32Bytes.size() < 32 ? 0 : read16(first32Bytes, 8);
}

std::uint32_t DeclaredRecordCount(const std::string& first32Bytes) {
    return first32Bytes.size() < 32 ? 0 : read32(first32Bytes, 4);
}

Header ParseHeader(const std::string& b, std::uint64_t fileSize, const std::string& path) {
    if (b.size() < 32)
        damaged(path, "za krótki nagłówek");
    const auto version = static_cast<unsigned char>(b[0]);
    // Accepts any version byte whose low three bits equal 3, plus the listed others; anything else
    // is rejected before any length is read.
    if ((version & 0x07) != 0x03 && version != 0x30 && version != 0x31 && version != 0x32 &&
        version != 0xF5)
        damaged(path, "nieznany format pliku");
    Header h;
    h.headerLength = read16(b, 8);
    h.recordLength = read16(b, 10);
    // 33 is the smallest header, the prefix plus a terminator. The length may exceed neither the
    // file nor the bytes supplied.
    if (h.headerLength < 33 || h.headerLength > fileSize || b.size() < h.headerLength)
        damaged(path, "za krótki nagłówek");
    // Stops at the terminator or when another descriptor would pass the declared length;
    // headerLengthFits then checks the terminator is really there.
    for (size_t at = 32; at + kDescriptorSize <= h.headerLength &&
                         static_cast<unsigned char>(b[at]) != kFieldTerminator;
         at += kDescriptorSize)
        h.fields.push_back(parseDescriptor(b, at, path));
    if (h.fields.empty())
        damaged(path, "brak opisu kolumn");
    if (!headerLengthFits(b, h.headerLength, h.fields.size()))
        damaged(path, "długość nagłówka (" + std::to_string(h.headerLength) +
                          ") nie zgadza się z liczbą kolumn (" + std::to_string(h.fields.size()) +
                          ")");
    // The declared record length must equal the flag byte plus all widths.
    if (sumOfWidths(h.fields) != h.recordLength)
        damaged(path, "długość rekordu niezgodna z opisem kolumn");
    computeLayout(h);
    h.declaredCount = read32(b, 4);
    // A declared count above the rows wholly present is clamped; declaredCount keeps the raw
    // value.
    h.recordCount = std::min(h.declaredCount, h.rowsInFile(fileSize));
    return h;
}

Header ReadHeader(const File& file, std::uint64_t fileSize, const std::string& displayPath) {
    std::string prefix(32, '\0');
    prefix.resize(file.readAt(prefix.data(), prefix.size(), 0));
    const std::uint32_t declared = DeclaredHeaderLength(prefix);
    // Re-reads from offset 0 at the declared length; a shorter file shrinks the buffer to what was
    // read, and ParseHeader rejects it.
    if (declared > prefix.size()) {
        prefix.resize(declared);
        prefix.resize(file.readAt(prefix.data(), prefix.size(), 0));
    }
    return ParseHeader(prefix, fileSize, displayPath);
}

Header MakeHeader(const Schema& schema, const std::string& displayName) {
    const std::string problem = schemaProblem(schema);
    if (!problem.empty())
        throw Error(ErrorKind::Invalid,
                    "Nie można utworzyć tabeli " + displayName + ": " + problem + ".");
    Header h;
    h.fields = schema;
    // Prefix, one descriptor per column and the terminator: 2 columns give 32 + 64 + 1 = 97.
    // recordCount and declaredCount stay zero.
    h.headerLength = static_cast<std::uint32_t>(32 + kDescriptorSize * schema.size() + 1);
    h.recordLength = sumOfWidths(schema);
    computeLayout(h);
    return h;
}

std::string EncodeHeader(const Header& h) {
    // The buffer starts all NUL, so names shorter than their slot end in NULs and unused
    // descriptor bytes stay zero.
    std::string b(h.headerLength, '\0');
    b[0] = static_cast<char>(kVersionDbase3);
    b.replace(1, 7, EncodeDateAndCount(h.recordCount));
    put16(b, 8, h.headerLength);
    put16(b, 10, h.recordLength);
    b[29] = static_cast<char>(kCodePage1250);
    for (size_t i = 0; i < h.fields.size(); ++i) {
        const Field& f = h.fields[i];
        const size_t at = 32 + i * kDescriptorSize;
        b.replace(at, f.name.size(), f.name);
        b[at + 11] = f.type;
        b[at + 16] = static_cast<char>(f.width);
        b[at + 17] = static_cast<char>(f.decimals);
    }
    b[32 + h.fields.size() * kDescriptorSize] = static_cast<char>(kFieldTerminator);
    return b;
}

// Returns only bytes 1..7, so the date and count can be rewritten without the rest of the header.
std::string EncodeDateAndCount(std::uint32_t recordCount) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string b(7, '\0');
    // tm_year counts years since 1900, stored in one byte; the month is made 1-based.
    b[0] = static_cast<char>(local.tm_year);
    b[1] = static_cast<char>(local.tm_mon + 1);
    b[2] = static_cast<char>(local.tm_mday);
    put32(b, 3, recordCount);
    return b;
}

} // namespace kw::dbf
