/*
 * Wraps POSIX descriptors in a movable File that throws Error when a read, write or sync fails,
 * and adds path helpers for finding and replacing table files. Reads and writes use pread and
 * pwrite at explicit offsets, so calls share no file position. ReplaceAtomically chains
 * createExclusive, the caller's write, sync and RenameOver, so the new contents are on disk before
 * the name moves to them.
 */
#include "dbf/File.h"

#include "dbf/Error.h"
#include "dbf/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw::dbf {
namespace {

// Reads errno while building the message, so it must be called straight after the failing system
// call.
[[noreturn]] void fail(const char* what, const std::string& name) {
    throw Error(ErrorKind::Io, std::string(what) + " " + name + ": " + std::strerror(errno));
}

// Seconds scaled to nanoseconds plus the remainder: 2 s and 5 ns give 2000000005.
std::int64_t nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStamp stampFrom(const struct stat& st) {
    return {st.st_dev, st.st_ino, static_cast<std::uint64_t>(st.st_size), nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim)};
}

// An exact match ends the scan; otherwise the last case-blind match wins. Returns empty when
// nothing matches or the folder cannot be opened.
std::string findEntry(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    std::string found;
    if (dir == nullptr)
        return found;
    while (dirent* entry = ::readdir(dir)) {
        if (EqualsIgnoringCase(entry->d_name, name)) {
            found = entry->d_name;
            if (found == name)
                break;
        }
    }
    ::closedir(dir);
    return found;
}

// Adds a separator only when the folder lacks a trailing one, so "a/" and "a" both give "a/x".
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace

File::~File() {
    close();
}

File::File(File&& other) noexcept : fd_(other.fd_), name_(std::move(other.name_)) {
    other.fd_ = -1;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // Closes the descriptor held so far before taking the other; the self check keeps a
        // self-move from closing its own descriptor.
        close();
        fd_ = other.fd_;
        name_ = std::move(other.name_);
        other.fd_ = -1;
    }
    return *this;
}

File File::open(const std::string& path, bool writable, const std::string& displayName) {
    const int fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    // A missing file is not an error: the returned File holds -1 and valid() is false. Any other
    // failure throws.
    if (fd < 0 && errno != ENOENT)
        fail("Nie można otworzyć pliku", displayName);
    return File(fd, displayName);
}

File File::createExclusive(const std::string& path, const std::string& displayName) {
    // O_EXCL fails when the path exists, which is why ReplaceAtomically unlinks a leftover first.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        fail("Nie można utworzyć pliku", displayName);
    return File(fd, displayName);
}

void File::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

size_t File::readAt(void* buffer, size_t size, std::uint64_t offset) const {
    auto* out = static_cast<char*>(buffer);
    size_t done = 0;
    // Repeats pread until size bytes are in; an interrupted read is retried, and a zero-byte read
    // at end of file returns the shorter count.
    while (done < size) {
        const ssize_t n = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail("Błąd odczytu pliku", name_);
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}

void File::writeAt(const void* data, size_t size, std::uint64_t offset) const {
    const auto* in = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd_, in + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write counts as failure, so the loop cannot spin without progress.
        if (n <= 0)
            fail("Błąd zapisu pliku", name_);
        done += static_cast<size_t>(n);
    }
}

std::uint64_t File::size() const {
    return stamp().size;
}

FileStamp File::stamp() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        fail("Błąd odczytu pliku", name_);
    return stampFrom(st);
}

void File::sync() const {
    if (::fdatasync(fd_) != 0)
        fail("Błąd zapisu pliku", name_);
}

FileStamp StampOf(const std::string& path) {
    struct stat st {};
    // Any stat failure, not only a missing file, gives the all-zero stamp.
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return stampFrom(st);
}

// Fsyncs the folder so a rename inside it reaches the disk; failures to open or sync it are not
// reported.
void SyncFolderOf(const std::string& path) {
    const std::string folder = FolderOf(path);
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void RenameOver(const std::string& from, const std::string& to, const std::string& displayName) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        fail("Nie można zastąpić pliku", displayName);
    SyncFolderOf(to);
}

File ReplaceAtomically(const std::string& path, const std::string& displayName,
                       const std::function<void(const File&)>& write) {
    const std::string aside = path + ".kwtmp";
    ::unlink(aside.c_str()); // left by a crash
    File out = File::createExclusive(aside, displayName);
    try {
        write(out);
        // Syncing before the rename keeps the name from ever pointing at contents not yet on disk.
        out.sync();
        RenameOver(aside, path, displayName);
    } catch (...) {
        ::unlink(aside.c_str());
        throw;
    }
    return out;
}

std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A slash at position 0 keeps the root: "/x" gives "/", "a/b" gives "a", "x" gives "".
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
    const std::string name = FileName(path);
    // The dot is sought only in the last component. Example: "a/t.dbf" with ".nsx" keeps 7 - 5 + 1
    // = 3 characters, "a/t", giving "a/t.nsx".
    const auto dot = name.find_last_of('.');
    const std::string stem =
        dot == std::string::npos ? path : path.substr(0, path.size() - name.size() + dot);
    return stem + extension;
}

std::string LocateIgnoringCase(const std::string& folder, const std::string& name) {
    std::string current = folder;
    size_t start = 0;
    // Empty parts from leading, doubled or trailing separators are skipped. A part with no
    // matching entry is joined as given, and lookups below it then find nothing.
    while (start <= name.size()) {
        const size_t end = name.find_first_of("/\\", start);
        const std::string part =
            name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) {
            const std::string entry = findEntry(current, part);
            current = join(current, entry.empty() ? part : entry);
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return current;
}

} // namespace kw::dbf
