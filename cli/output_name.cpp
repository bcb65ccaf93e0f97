/*
 * Checks and interprets the names of output files. OutputFormat chooses a command's format from an
 * explicit --format value or from the lower-cased ending that EndingOf returns. RequireFolder
 * refuses a name whose folder does not exist, and SameFile tells whether two names reach one file.
 * RequireFolder and SameFile treat "-" as standard output.
 */
#include "cli/output_name.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "cli/cli_args.h"

namespace corvane::cli {

std::string EndingOf(const std::string& file) {
  std::string ending = std::filesystem::path(file).extension().string();
  if (!ending.empty()) ending.erase(0, 1);
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  return ending;
}

bool SameFile(const std::string& a, const std::string& b) {
  // "-" matches only another "-": "-" against "out.wav" is false.
  if (a == "-" || b == "-") return a == b;
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  // equivalent fails for files that do not exist yet, so their weakly canonical forms are compared
  // instead. Any error gives false.
  const auto ca = std::filesystem::weakly_canonical(a, ec), cb = std::filesystem::weakly_canonical(b, ec);
  return !ec && ca == cb;
}

void RequireFolder(const std::string& file) {
  if (file == "-") return;  // standard output
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::error_code ec;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
    throw UsageError("cannot write " + file + ": there is no folder " + folder.string());
}

std::string OutputFormat(const std::string& file, const std::string& format, const std::vector<std::string>& formats) {
  auto known = [&](const std::string& f) { return std::find(formats.begin(), formats.end(), f) != formats.end(); };
  std::string names;
  for (const std::string& f : formats) names += (names.empty() ? "" : "|") + f;
  if (!format.empty()) {
    if (!known(format)) throw UsageError("--format is " + names);
    return format;
  }
  const std::string ending = EndingOf(file);
  // A name with no ending takes the first format: "take1" for export becomes wav.
  if (ending.empty()) return formats.front();
  if (!known(ending))
    throw UsageError("cannot write ." + ending + " files; name the output ." + names + " (or give --format " + names + ")");
  return ending;
}

}  // namespace corvane::cli
