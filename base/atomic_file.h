#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

// Writes contents to a temporary file beside path, flushes it to the disk and
// renames it over path, so that a crash or a full disk never leaves a
// half-written file in place (see ReplacingFile: links are followed, the mode
// kept, a new file gets newFileMode). Creates missing parent folders. On
// failure the old file is untouched, the temporary file removed, and error
// says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string* error = nullptr, mode_t newFileMode = 0644);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents);

// Writes past a file-size limit (ulimit -f) fail with an error instead of
// ending the program, so that a save can report it and keep the old file.
// Call once at start.
void TreatFileSizeLimitAsError();

}  // namespace corvane
