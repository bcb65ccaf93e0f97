#pragma once
// Loading a user's file of our own format: read as ReadUserFile does and
// parsed; a file that cannot be parsed is moved aside (a dated ".bad" copy)
// so that the next save cannot overwrite what it held, while one that is no
// file to read (a folder, a pipe) stays where it is.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace corvane {

struct ParsedFile {
  enum class Status { Missing, Read, Unreadable };
  Status status = Status::Missing;
  std::string error;   // why it is unreadable
  std::string keptAs;  // where the unreadable file was moved, when it could be
};

// parse is given the bytes and returns false with the reason.
ParsedFile LoadParsedFile(const std::filesystem::path& path, uint64_t maxBytes,
                          const std::function<bool(std::string_view bytes, std::string* error)>& parse);

}  // namespace corvane
