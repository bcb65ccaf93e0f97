/*
 * Open creates a temporary file named after the target plus this process's id, Write and WriteAt
 * fill it, and Commit syncs, closes and renames it over the target. Abandon closes and deletes the
 * temporary file; the destructor and every failed Commit run it. The first failure is kept in
 * error_, and every later write and Commit then fails.
 */
#include "settings/replacing_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace corvane {
namespace fs = std::filesystem;

namespace {

// A program killed during a save leaves its temporary file behind; the next
// save beside it removes those whose writer is gone, so none pile up.
void RemoveOrphanedTemporaries(const fs::path& target) {
  const std::string prefix = target.filename().string() + ".tmp";
  std::error_code ec;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    // Only names made as Open makes them count as temporaries: the target's name, .tmp, then up to
    // nine digits. Nine digits also keep stol within range.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t writer = static_cast<pid_t>(std::stol(digits));
    // kill with signal 0 only checks whether the process exists, and ESRCH means it is gone. This
    // process's own name is about to be reused by Open in any case.
    const bool writerGone = writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH);
    std::error_code removeError;
    if (writerGone && it->is_regular_file(removeError)) fs::remove(it->path(), removeError);
  }
}

}  // namespace

ReplacingFile::~ReplacingFile() { Abandon(); }

bool ReplacingFile::Fail(std::string reason) {
  // Only the first reason is kept, so Error() names the failure that started the chain.
  if (!failed_) error_ = std::move(reason);
  failed_ = true;
  return false;
}

bool ReplacingFile::Open(const fs::path& target) {
  // A file opened earlier and not committed is discarded first.
  Abandon();
  failed_ = false;
  error_.clear();
  size_ = 0;
  target_ = target;
  std::error_code ec;
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return Fail(ec.message());
  }
  RemoveOrphanedTemporaries(target);
  tmp_ = target;
  tmp_ += ".tmp" + std::to_string(::getpid());
  // O_TRUNC empties a file left under the same name.
  fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    const int err = errno;
    tmp_.clear();
    return Fail(std::strerror(err));
  }
  return true;
}

bool ReplacingFile::WriteAll(const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes would loop forever, so it counts as a failure.
    if (n <= 0) return Fail(n < 0 ? std::strerror(errno) : "nothing could be written");
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool ReplacingFile::Write(std::string_view bytes) {
  return Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool ReplacingFile::Write(std::span<const uint8_t> bytes) {
  if (failed_ || fd_ < 0) return Fail("the file is not open");
  if (!WriteAll(bytes.data(), bytes.size())) return false;
  size_ += bytes.size();
  return true;
}

bool ReplacingFile::WriteAt(uint64_t offset, std::span<const uint8_t> bytes) {
  if (failed_ || fd_ < 0) return Fail("the file is not open");
  if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return Fail(std::strerror(errno));
  if (!WriteAll(bytes.data(), bytes.size())) return false;
  // The position returns to the end, so a following Write appends after the bytes already there.
  if (::lseek(fd_, 0, SEEK_END) < 0) return Fail(std::strerror(errno));
  return true;
}

bool ReplacingFile::Commit() {
  if (failed_ || fd_ < 0) {
    Fail("the file is not open");
    Abandon();
    return false;
  }
  // Synced before the rename: a power cut must not leave an empty file under
  // the target's name.
  const bool synced = ::fsync(fd_) == 0 || (Fail(std::strerror(errno)), false);
  const bool closed = ::close(fd_) == 0 || (Fail(std::strerror(errno)), false);
  fd_ = -1;
  if (synced && closed) {
    std::error_code ec;
    fs::rename(tmp_, target_, ec);
    if (!ec) {
      tmp_.clear();
      return true;
    }
    Fail(ec.message());
  }
  // A failed sync, close or rename leaves the temporary file behind for Abandon to remove; fd_ is
  // already -1, so it is not closed twice.
  Abandon();
  return false;
}

void ReplacingFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!tmp_.empty()) {
    std::error_code ec;
    fs::remove(tmp_, ec);
    tmp_.clear();
  }
}

}  // namespace corvane
