/*
 * Maps names to positions regardless of case, using linear probing. Each slot holds a position
 * plus one and the name's hash; nameAt is called for a stored name only when the hashes match.
 * Reserve keeps the table a power of two at least twice the number of names, so every probe
 * reaches an empty slot and ends.
 */
#include "settings/name_index.h"


namespace corvane {

namespace {
// ASCII letters only, as the registry compares names; no locale lookups.
inline unsigned char Lower(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes of 128 and above stay as they are, so non-ASCII letters in UTF-8 compare exactly.
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + 32) : u;
}
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}
}  // namespace

uint32_t NameIndex::Hash(std::string_view name) {
  // FNV-1a over the lower-case bytes, then mixed, so that names that differ
  // only in their last digits spread over the whole table.
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ Lower(c)) * 16777619u;
  // The mask keeps only the low bits, so the high bits are folded down into them.
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  return h ^ (h >> 16);
}

void NameIndex::Reserve(size_t names) {
  // Example: 20 names need 40 slots, so capacity goes 16, 32, 64; a table already that large is
  // kept.
  size_t capacity = 16;
  while (capacity < 2 * names) capacity *= 2;
  if (capacity <= slots_.size()) return;
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(capacity, Slot{});
  const size_t mask = capacity - 1;
  for (const Slot& s : old) {
    // Rehashing uses the stored hashes, so nameAt is not needed here.
    if (s.position == 0) continue;
    size_t i = s.hash & mask;
    while (slots_[i].position != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

int64_t NameIndex::Find(std::string_view name, const NameAt& nameAt) const {
  if (slots_.empty()) return -1;
  const uint32_t h = Hash(name);
  const size_t mask = slots_.size() - 1;
  for (size_t i = h & mask; slots_[i].position != 0; i = (i + 1) & mask)
    if (slots_[i].hash == h && EqualsNoCase(nameAt(slots_[i].position - 1), name)) return slots_[i].position - 1;
  return -1;
}

uint32_t NameIndex::FindOrAdd(std::string_view name, uint32_t position, const NameAt& nameAt) {
  // The table grows before an addition would pass half full: 8 used in 16 slots gives 18 > 16, so
  // it grows to 32.
  if (2 * (used_ + 1) > slots_.size()) Reserve(used_ + 1);
  const uint32_t h = Hash(name);
  const size_t mask = slots_.size() - 1;
  size_t i = h & mask;
  for (; slots_[i].position != 0; i = (i + 1) & mask)
    if (slots_[i].hash == h && EqualsNoCase(nameAt(slots_[i].position - 1), name)) return slots_[i].position - 1;
  slots_[i] = {position + 1, h};
  ++used_;
  return position;
}

}  // namespace corvane
