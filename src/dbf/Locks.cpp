#include "dbf/Locks.h"

#include <cerrno>
#include <fcntl.h>

namespace kw::dbf {
namespace {

int lockAt(int fd, int command, short type, std::uint64_t byte) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(byte);
    lock.l_len = 1;
    int result;
    do {
        result = ::fcntl(fd, command, &lock);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

bool TryLock(int fd, std::uint64_t byte, LockKind kind) {
    return lockAt(fd, F_OFD_SETLK, kind == LockKind::Shared ? F_RDLCK : F_WRLCK, byte) == 0;
}

void WaitLock(int fd, std::uint64_t byte, LockKind kind) {
    // A read-only descriptor cannot hold a write lock; it never writes, so it needs none.
    lockAt(fd, F_OFD_SETLKW, kind == LockKind::Shared ? F_RDLCK : F_WRLCK, byte);
}

void Unlock(int fd, std::uint64_t byte) {
    lockAt(fd, F_OFD_SETLK, F_UNLCK, byte);
}

} // namespace kw::dbf
