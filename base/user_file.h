#pragma once
// Reading a file the user (or another program) may have put anything at:
// only a regular file is read, it is opened without blocking (a pipe named
// like the file cannot hold the program), and no more than a limit that
// suits the kind of file is read. Failures come back as values, with a
// reason a person can read.
#include <cstdint>
#include <filesystem>
#include <string>

namespace corvane {

struct FileRead {
  enum class Status { Read, Missing, Failed };
  Status status = Status::Failed;
  std::string bytes;  // the whole file, when read
  std::string error;  // why not, to follow the name: "is a folder, not a file"

  bool Ok() const { return status == Status::Read; }
};

FileRead ReadUserFile(const std::filesystem::path& path, uint64_t maxBytes);

// Megabytes, for the limits.
inline constexpr uint64_t MiB(uint64_t n) { return n << 20; }

}  // namespace corvane
