/*
 * Fills a FileStamp from stat, which follows links, folding the modification time into one
 * nanosecond count; a failed stat gives the default stamp.
 */
#include "base/file_stamp.h"

#include <sys/stat.h>

namespace corvane {

FileStamp StampOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<uint64_t>(st.st_size),
          static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace corvane
