/*
 * Builds dated names beside a file, adding a counter until one is free, and renames a regular file
 * to such a name.
 */
#include "base/aside_name.h"

#include <ctime>
#include <system_error>

namespace corvane {
namespace fs = std::filesystem;

fs::path AsideName(const fs::path& path, const std::string& ending) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".%Y-%m-%d_%H-%M-%S", &local);
  const std::string base = path.string() + stamp;
  std::error_code ec;
  fs::path candidate = base + ending;
  // symlink_status counts a dangling link as taken; the counter stops after "-999".
  for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)) && n < 1000; ++n)
    candidate = base + "-" + std::to_string(n) + ending;
  return candidate;
}

fs::path MoveAside(const fs::path& path) {
  std::error_code ec;
  // The link itself is checked, so a link is never moved.
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) return {};
  const fs::path aside = AsideName(path, ".bad");
  fs::rename(path, aside, ec);
  return ec ? fs::path() : aside;
}

}  // namespace corvane
