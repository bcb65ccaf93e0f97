/*
 * Opens a path without blocking and checks through fstat that it is a regular file within the
 * limit. It then reads the file into a string. Each failure comes back as a FileRead with a
 * reason, and a missing file comes back as its own status.
 */
#include "base/user_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane {

namespace {

FileRead Failed(std::string why) { return {FileRead::Status::Failed, {}, std::move(why)}; }

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

}  // namespace

FileRead ReadUserFile(const std::filesystem::path& path, uint64_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // A missing file gets its own status with no error text, so a caller can tell an absent file
    // from one that cannot be read.
    if (errno == ENOENT) return {FileRead::Status::Missing, {}, {}};
    return Failed(std::string("cannot be read: ") + std::strerror(errno));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Failed(std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Failed(KindOf(st.st_mode));
  // Both sizes are shifted down to whole megabytes, so a 3,500,000-byte file against MiB(2) reads
  // "3 MB; at most 2 MB".
  if (static_cast<uint64_t>(st.st_size) > maxBytes)
    return Failed("is too large (" + std::to_string(st.st_size >> 20) + " MB; at most " + std::to_string(maxBytes >> 20) +
                  " MB)");
  FileRead read{FileRead::Status::Read, {}, {}};
  read.bytes.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  // A file that grows while it is read is taken up to the limit.
  for (;;) {
    // A full buffer grows by at most 65536 bytes and never past maxBytes; once it holds maxBytes
    // the loop stops, even if more is left.
    if (got == read.bytes.size()) {
      if (got >= maxBytes) break;
      read.bytes.resize(std::min<uint64_t>(maxBytes, got + 65536));
    }
    const ssize_t n = ::read(fd, read.bytes.data() + got, read.bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed(std::string("cannot be read: ") + std::strerror(errno));
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  // Trims to the bytes read, since a file that shrank after fstat leaves the buffer's tail
  // unfilled.
  read.bytes.resize(got);
  return read;
}

}  // namespace corvane
