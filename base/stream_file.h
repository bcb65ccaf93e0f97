#pragma once
// An output written in place, front to back: standard output, a pipe or a
// device such as /dev/null. There is no old file to keep and nothing to
// rename; WriteAt works only where the descriptor can seek.
#include "base/output_file.h"

namespace corvane {

class StreamFile : public OutputFile {
 public:
  // Takes the descriptor (closed at the end unless it is standard output).
  explicit StreamFile(int fd);
  ~StreamFile() override;
  StreamFile(const StreamFile&) = delete;
  StreamFile& operator=(const StreamFile&) = delete;

  using OutputFile::Write;
  bool Write(std::span<const uint8_t> bytes) override;
  bool WriteAt(uint64_t offset, std::span<const uint8_t> bytes) override;
  bool Seekable() const override { return seekable_; }
  bool Commit() override;
  void Abandon() override {}

  uint64_t Size() const override { return size_; }
  const std::string& Error() const override { return error_; }

 private:
  bool Fail(std::string reason);

  int fd_;
  bool seekable_;
  uint64_t size_ = 0;
  std::string error_;
};

}  // namespace corvane
