#pragma once
// A file written in pieces that replaces its target only when complete: the
// bytes go to a temporary file beside the target, are flushed to the disk,
// and the temporary file is renamed over the target. Until then the old file
// is untouched; an abandoned or failed write leaves no temporary file.
// A target that is a symbolic link is replaced where the link points (the
// link stays); the old file's mode and owner stay; a target that is not a
// regular file (a folder, a device, a pipe) is never replaced.
#include <sys/types.h>

#include <filesystem>
#include <string>

#include "base/output_file.h"

namespace corvane {

class ReplacingFile : public OutputFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile() override;  // abandons an uncommitted file
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file (and missing parent folders); a new file gets
  // newFileMode (as the umask allows). False, with the reason in Error(),
  // when it cannot be created.
  bool Open(const std::filesystem::path& target, mode_t newFileMode = 0644);
  using OutputFile::Write;
  bool Write(std::span<const uint8_t> bytes) override;
  bool WriteAt(uint64_t offset, std::span<const uint8_t> bytes) override;
  bool Seekable() const override { return true; }
  // Flushes to the disk and renames over the target.
  bool Commit() override;
  // Removes the temporary file; the target stays as it was.
  void Abandon() override;

  uint64_t Size() const override { return size_; }
  const std::string& Error() const override { return error_; }
  const std::filesystem::path& TemporaryPath() const { return tmp_; }
  // The file replaced: the target with its links followed.
  const std::filesystem::path& Target() const { return target_; }

 private:
  bool Fail(std::string reason);
  bool WriteAll(const uint8_t* data, size_t size);

  std::filesystem::path target_, tmp_;
  int fd_ = -1;
  uint64_t size_ = 0;
  bool failed_ = false;
  std::string error_;
};

// The target of a path with its symbolic links followed, also when the last
// one points at nothing yet.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// The temporary name beside a target, within the 255 bytes a name may have.
std::string TemporaryName(const std::string& targetName, long pid);

}  // namespace corvane
