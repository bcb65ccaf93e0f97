/*
 * Parses command-line option values strictly. Each helper accepts only text that converts whole
 * and in range, and otherwise throws UsageError naming the option.
 */
#include "cli/cli_args.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace corvane::cli {

double ParseNumber(std::string_view option, std::string_view text) {
  std::string s(text);
  char* end = nullptr;
  // strtod sets errno only on failure, so errno is cleared first, or a stale ERANGE would reject a
  // good number.
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  // Empty text, trailing characters as in "12x", overflow, and "inf" or "nan" all throw; leading
  // spaces are skipped by strtod.
  if (s.empty() || end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v))
    throw UsageError("option " + std::string(option) + ": \"" + s + "\" is not a number");
  return v;
}

long long ParseInteger(std::string_view option, std::string_view text) {
  std::string s(text);
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // "99999999999999999999" overflows, sets ERANGE and throws.
  if (s.empty() || end != s.c_str() + s.size() || errno == ERANGE)
    throw UsageError("option " + std::string(option) + ": \"" + s + "\" is not a whole number");
  return v;
}

uint32_t ParseRate(std::string_view option, std::string_view text) {
  const long long rate = ParseInteger(option, text);
  if (rate != 44100 && rate != 48000 && rate != 96000)
    throw UsageError("option " + std::string(option) + " takes 44100, 48000 or 96000");
  return static_cast<uint32_t>(rate);
}

std::vector<double> ParseNumberList(std::string_view option, std::string_view text, size_t count) {
  std::vector<double> values;
  size_t start = 0;
  // The <= test still parses the field after a final comma, so "1,2," gives an empty third field
  // that throws, and empty text gives one empty field.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    values.push_back(ParseNumber(option, text.substr(start, comma - start)));
    start = comma + 1;
  }
  // The count is checked only after every field parses; count 3 with "1,2" throws here.
  if (values.size() != count)
    throw UsageError("option " + std::string(option) + " takes " + std::to_string(count) + " numbers separated by commas");
  return values;
}

}  // namespace corvane::cli
