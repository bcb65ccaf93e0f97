#pragma once
// Positions of named values by their names regardless of letter case: an
// open-addressed table of positions, so that a file of millions of values
// is indexed in time proportional to its size (the names stay where they
// are; the table holds only their positions and hashes).
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace corvane {

class NameIndex {
 public:
  // nameAt(position) gives the name stored at a position.
  using NameAt = std::function<std::string_view(uint32_t)>;

  void Clear() { slots_.clear(), used_ = 0; }
  void Reserve(size_t names);
  // The position of name, or -1.
  int64_t Find(std::string_view name, const NameAt& nameAt) const;
  // The position of name; when it is not there, `position` is recorded for
  // it and returned (one probe for both).
  uint32_t FindOrAdd(std::string_view name, uint32_t position, const NameAt& nameAt);

 private:
  struct Slot {
    uint32_t position = 0;  // + 1; 0 is empty
    uint32_t hash = 0;
  };
  static uint32_t Hash(std::string_view name);

  std::vector<Slot> slots_;  // a power of two, at most half full
  size_t used_ = 0;
};

}  // namespace corvane
