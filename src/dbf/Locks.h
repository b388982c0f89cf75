#pragma once

#include <cstdint>

namespace kw::dbf {

// Byte-range locks of the xBase convention, held by the open file description (OFD) so that
// two handles of one process exclude each other and closing another handle keeps them.
namespace lockbyte {
constexpr std::uint64_t kHeader = 1000000000ULL;     // header and append
constexpr std::uint64_t kRecordBase = 1000000000ULL; // + record number
constexpr std::uint64_t kOpen = 0x7FFFFFFFULL;       // shared by every open, exclusive alone
} // namespace lockbyte

enum class LockKind { Shared, Exclusive };

// Returns false when another holder conflicts.
bool TryLock(int fd, std::uint64_t byte, LockKind kind);
// Waits until the lock is granted.
void WaitLock(int fd, std::uint64_t byte, LockKind kind = LockKind::Exclusive);
void Unlock(int fd, std::uint64_t byte);

// Holds the header lock for a scope: exclusive to write, shared to read the count and the size
// as one.
class HeaderLock {
public:
    explicit HeaderLock(int fd, LockKind kind = LockKind::Exclusive) : fd_(fd) {
        WaitLock(fd_, lockbyte::kHeader, kind);
    }
    ~HeaderLock() { Unlock(fd_, lockbyte::kHeader); }
    HeaderLock(const HeaderLock&) = delete;
    HeaderLock& operator=(const HeaderLock&) = delete;

private:
    int fd_;
};

} // namespace kw::dbf
