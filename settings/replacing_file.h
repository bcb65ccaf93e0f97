#pragma once
// A file written in pieces that replaces its target only when complete: the
// bytes go to a temporary file beside the target, are flushed to the disk,
// and the temporary file is renamed over the target. Until then the old file
// is untouched; an abandoned or failed write leaves no temporary file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();  // abandons an uncommitted file
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file (and missing parent folders). False, with the
  // reason in Error(), when it cannot be created.
  bool Open(const std::filesystem::path& target);
  // Appends bytes; false once any write has failed (a full disk, a size limit).
  bool Write(std::string_view bytes);
  bool Write(std::span<const uint8_t> bytes);
  // Overwrites bytes already written, at a position from the start (a header
  // completed at the end).
  bool WriteAt(uint64_t offset, std::span<const uint8_t> bytes);
  // Flushes to the disk and renames over the target.
  bool Commit();
  // Removes the temporary file; the target stays as it was.
  void Abandon();

  uint64_t Size() const { return size_; }
  const std::string& Error() const { return error_; }
  const std::filesystem::path& TemporaryPath() const { return tmp_; }

 private:
  bool Fail(std::string reason);
  bool WriteAll(const uint8_t* data, size_t size);

  std::filesystem::path target_, tmp_;
  int fd_ = -1;
  uint64_t size_ = 0;
  bool failed_ = false;
  std::string error_;
};

}  // namespace corvane
