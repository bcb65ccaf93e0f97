/*
 * Wraps ReplacingFile for a one-shot write, and reads a file whole.
 */
#include "base/atomic_file.h"

#include <csignal>

#include <fstream>
#include <iterator>

#include "base/replacing_file.h"

namespace corvane {
namespace fs = std::filesystem;

bool WriteFileAtomically(const fs::path& path, std::string_view contents, std::string* error, mode_t newFileMode) {
  ReplacingFile file;
  // The chain stops at the first failure; the destructor then removes the temporary file.
  if (file.Open(path, newFileMode) && file.Write(contents) && file.Commit()) return true;
  if (error) *error = file.Error();
  return false;
}

bool ReadWholeFile(const fs::path& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  contents = std::move(data);
  return true;
}

// With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
void TreatFileSizeLimitAsError() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace corvane
