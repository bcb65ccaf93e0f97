#pragma once
// How preset names sort and match, in the user's language: a locale-aware,
// case-sensitive order (through ICU's collation sort keys, so that sorting
// compares bytes), and upper-casing for the case-insensitive search.
#include <memory>
#include <string>
#include <string_view>

namespace corvane {

class NameCollation {
 public:
  // The locale from the environment (LANG, LC_ALL), or a named one ("de_DE").
  explicit NameCollation(const char* locale = nullptr);
  ~NameCollation();
  NameCollation(const NameCollation&) = delete;
  NameCollation& operator=(const NameCollation&) = delete;

  // Bytes that compare, as plain byte strings, in the locale's order.
  std::string SortKey(std::string_view utf8) const;
  // The text in upper case, by the locale's rules.
  std::string Upper(std::string_view utf8) const;
  // A name equal to another but for letter case (the "already exists" check).
  bool EqualIgnoringCase(std::string_view a, std::string_view b) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane
