/*
 * A missing file gives Missing with no error, a parsed one gives Read, and anything else gives
 * Unreadable.
 */
#include "base/parsed_file.h"

#include "base/aside_name.h"
#include "base/user_file.h"

namespace corvane {

ParsedFile LoadParsedFile(const std::filesystem::path& path, uint64_t maxBytes,
                          const std::function<bool(std::string_view bytes, std::string* error)>& parse) {
  ParsedFile load;
  const FileRead read = ReadUserFile(path, maxBytes);
  if (read.status == FileRead::Status::Missing) return load;
  if (read.Ok() && parse(read.bytes, &load.error)) {
    load.status = ParsedFile::Status::Read;
    return load;
  }
  load.status = ParsedFile::Status::Unreadable;
  if (!read.Ok()) {
    load.error = "It " + read.error;  // not a file to move aside, or not ours
    return load;
  }
  // Only bytes that were read but failed to parse are moved; keptAs stays empty when the rename
  // fails.
  load.keptAs = MoveAside(path).string();
  return load;
}

}  // namespace corvane
