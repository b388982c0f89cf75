#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>

namespace kw::dbf {

// What tells that a file changed: a write moves the size or the modification time, a
// replacement the inode.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// An open file descriptor; reads and writes are whole or throw Error naming `displayName`.
class File {
public:
    File() = default;
    File(int fd, std::string displayName) : fd_(fd), name_(std::move(displayName)) {}
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    // Opens for reading, or reading and writing; nullopt-like invalid File when missing.
    static File open(const std::string& path, bool writable, const std::string& displayName);
    static File createExclusive(const std::string& path, const std::string& displayName);

    bool valid() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void close();

    // Reads up to `size` bytes at `offset`; returns how many were there.
    size_t readAt(void* buffer, size_t size, std::uint64_t offset) const;
    void writeAt(const void* data, size_t size, std::uint64_t offset) const;
    std::uint64_t size() const;
    FileStamp stamp() const;
    void sync() const;

private:
    int fd_ = -1;
    std::string name_;
};

FileStamp StampOf(const std::string& path); // all zero when missing
void SyncFolderOf(const std::string& path);
void RenameOver(const std::string& from, const std::string& to, const std::string& displayName);
// Writes the new contents of `path` beside it (`write` fills an empty file), syncs them and
// renames them over `path`: a crash leaves the old file or the new one, never a mix. The file
// aside goes when anything fails. Returns the new file, open for reading and writing.
File ReplaceAtomically(const std::string& path, const std::string& displayName,
                       const std::function<void(const File&)>& write);
std::string FileName(const std::string& path);
std::string FolderOf(const std::string& path);
std::string ReplaceExtension(const std::string& path, const std::string& extension);

// The existing path matching `name` (components separated by / or \) below `folder` ignoring
// case, or folder/name when none does.
std::string LocateIgnoringCase(const std::string& folder, const std::string& name);

} // namespace kw::dbf
