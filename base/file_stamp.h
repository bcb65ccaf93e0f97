#pragma once
// What tells whether a file changed on disk since it was read or written:
// its identity (device and inode: a replacing save makes a new one), size
// and modification time.
#include <cstdint>
#include <filesystem>

namespace corvane {

struct FileStamp {
  bool exists = false;
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a path names (links followed); exists is false when
// there is none.
FileStamp StampOf(const std::filesystem::path& path);

}  // namespace corvane
