#pragma once
// Where a writer's bytes go: a file that replaces its target whole when
// complete (ReplacingFile), or, for the command line, a device, a pipe or
// standard output written in place (StreamFile).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Appends bytes; false once any write has failed (a full disk, a size limit).
  virtual bool Write(std::span<const uint8_t> bytes) = 0;
  bool Write(std::string_view bytes) {
    return Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
  // Overwrites bytes already written (a header completed at the end); only
  // where the output can seek.
  virtual bool WriteAt(uint64_t offset, std::span<const uint8_t> bytes) = 0;
  virtual bool Seekable() const = 0;
  // The output is complete: it takes its place.
  virtual bool Commit() = 0;
  // Nothing takes the target's place; what was there stays.
  virtual void Abandon() = 0;

  virtual uint64_t Size() const = 0;
  virtual const std::string& Error() const = 0;
};

// The command line's outputs: "-" is standard output; a device or a pipe is
// written in place (there is nothing to replace it with); anything else goes
// through a ReplacingFile. Nothing (and the reason in *error) when it cannot
// be opened.
std::unique_ptr<OutputFile> OpenCommandLineOutput(const std::filesystem::path& path, std::string* error);

}  // namespace corvane
