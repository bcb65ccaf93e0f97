/*
 * Writes output in place through a descriptor it owns, and picks the kind of output for a
 * command-line path. The first failure's reason is kept, and every later Write refuses.
 */
#include "base/stream_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/replacing_file.h"

namespace corvane {

// lseek fails on a pipe or a terminal, which marks the output as unable to seek.
StreamFile::StreamFile(int fd) : fd_(fd), seekable_(::lseek(fd, 0, SEEK_CUR) >= 0) {}

StreamFile::~StreamFile() {
  // Descriptors 0 to 2 stay open.
  if (fd_ > STDERR_FILENO) ::close(fd_);
}

bool StreamFile::Fail(std::string reason) {
  if (error_.empty()) error_ = std::move(reason);
  return false;
}

bool StreamFile::Write(std::span<const uint8_t> bytes) {
  if (!error_.empty()) return false;
  const uint8_t* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, data, left);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a failure, so the loop cannot spin.
    if (n <= 0) return Fail(n < 0 ? std::strerror(errno) : "nothing could be written");
    data += n;
    left -= static_cast<size_t>(n);
  }
  size_ += bytes.size();
  return true;
}

bool StreamFile::WriteAt(uint64_t offset, std::span<const uint8_t> bytes) {
  if (!seekable_) return Fail("the output cannot seek");
  if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return Fail(std::strerror(errno));
  const uint64_t size = size_;
  const bool written = Write(bytes);
  // Overwriting does not grow the output, so the size is restored; the seek to the end lets the
  // next Write append.
  size_ = size;
  return (::lseek(fd_, 0, SEEK_END) >= 0 || Fail(std::strerror(errno))) && written;
}

bool StreamFile::Commit() { return error_.empty(); }

std::unique_ptr<OutputFile> OpenCommandLineOutput(const std::filesystem::path& path, std::string* error) {
  if (path == "-") return std::make_unique<StreamFile>(STDOUT_FILENO);
  struct stat st {};
  // A folder falls through to ReplacingFile, whose Open refuses it. O_NOCTTY keeps a terminal from
  // becoming the controlling one.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    // A device or a pipe takes the bytes where it is; replacing it with a
    // regular file would break the system (/dev/null) or the reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
      if (error) *error = std::strerror(errno);
      return nullptr;
    }
    return std::make_unique<StreamFile>(fd);
  }
  auto file = std::make_unique<ReplacingFile>();
  if (!file->Open(path)) {
    if (error) *error = file->Error();
    return nullptr;
  }
  return file;
}

}  // namespace corvane
