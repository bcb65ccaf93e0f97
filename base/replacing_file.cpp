#include "base/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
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
  const std::string prefix = TemporaryName(target.filename().string(), 0);
  const std::string stem = prefix.substr(0, prefix.size() - 1);  // without the pid "0"
  std::error_code ec;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) continue;
    const std::string digits = name.substr(stem.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t writer = static_cast<pid_t>(std::stol(digits));
    const bool writerGone = writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH);
    std::error_code removeError;
    if (writerGone && it->is_regular_file(removeError)) fs::remove(it->path(), removeError);
  }
}

std::string NotAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  return "it is not a regular file";
}

}  // namespace

fs::path FollowLinks(const fs::path& path) {
  fs::path p = path;
  for (int hops = 0; hops < 40; ++hops) {  // a loop of links ends here
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) return p;
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return p;
}

std::string TemporaryName(const std::string& targetName, long pid) {
  const std::string suffix = ".tmp" + std::to_string(pid);
  constexpr size_t kNameMax = 255;
  return targetName.substr(0, kNameMax - suffix.size()) + suffix;
}

ReplacingFile::~ReplacingFile() { Abandon(); }

bool ReplacingFile::Fail(std::string reason) {
  if (!failed_) error_ = std::move(reason);
  failed_ = true;
  return false;
}

bool ReplacingFile::Open(const fs::path& target, mode_t newFileMode) {
  Abandon();
  failed_ = false;
  error_.clear();
  size_ = 0;
  // Through a link to the file it names: a synced or shared copy is updated
  // where it lies, and the link stays.
  target_ = FollowLinks(target);
  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return Fail(NotAFile(old.st_mode) + ", not a file to write over");
  std::error_code ec;
  if (target_.has_parent_path()) {
    fs::create_directories(target_.parent_path(), ec);
    if (ec) return Fail(ec.message());
  }
  RemoveOrphanedTemporaries(target_);
  tmp_ = target_.parent_path() / TemporaryName(target_.filename().string(), ::getpid());
  const mode_t mode = exists ? (old.st_mode & 07777) : newFileMode;
  for (int attempt = 0; attempt < 2; ++attempt) {
    fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ >= 0 || errno != EEXIST) break;
    ::unlink(tmp_.c_str());  // our own, from a save that did not finish
  }
  if (fd_ < 0) {
    const int err = errno;
    tmp_.clear();
    return Fail(std::strerror(err));
  }
  if (exists) {
    // The old file's mode as it was (the umask took bits from the new one),
    // and its owner where we may give it (root editing a user's file).
    (void)::fchmod(fd_, mode);
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) (void)::fchown(fd_, old.st_uid, old.st_gid);
  }
  return true;
}

bool ReplacingFile::WriteAll(const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fail(n < 0 ? std::strerror(errno) : "nothing could be written");
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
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
