/*
 * Keeps presets sorted by collation sort key, each entry carrying its precomputed key and
 * upper-cased name, so that sorting and searching call ICU no further. Make builds entries, Assign
 * sorts a whole list, and Add and Replace insert by binary search. The collation is held by
 * reference and must outlive the list.
 */
#include "presets/preset_list.h"

#include <algorithm>

namespace corvane {

PresetList::Entry PresetList::Make(Preset preset) const {
  Entry e;
  e.sortKey = collation_.SortKey(preset.name);
  e.upperName = collation_.Upper(preset.name);
  e.preset = std::move(preset);
  return e;
}

void PresetList::Assign(std::vector<Preset> presets) {
  entries_.clear();
  entries_.reserve(presets.size());
  for (Preset& p : presets) entries_.push_back(Make(std::move(p)));
  // stable_sort keeps equal keys in input order: two presets named "Waltz" stay as the file had
  // them.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.sortKey < b.sortKey; });
}

std::vector<Preset> PresetList::Presets() const {
  std::vector<Preset> presets;
  presets.reserve(entries_.size());
  for (const Entry& e : entries_) presets.push_back(e.preset);
  return presets;
}

size_t PresetList::Insert(Entry entry) {
  // upper_bound finds the first entry whose key is greater, so a new name goes after all equal
  // ones, keeping the order Assign gives.
  const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.sortKey,
                                   [](const std::string& key, const Entry& e) { return key < e.sortKey; });
  const auto inserted = entries_.insert(at, std::move(entry));  // may reallocate: begin() after it
  return static_cast<size_t>(inserted - entries_.begin());
}

size_t PresetList::Add(Preset preset) { return Insert(Make(std::move(preset))); }

size_t PresetList::Replace(size_t index, Preset preset) {
  // Erasing first means the old entry plays no part in where the new one lands.
  entries_.erase(entries_.begin() + static_cast<long>(index));
  return Add(std::move(preset));
}

void PresetList::Remove(size_t index) {
  if (index < entries_.size()) entries_.erase(entries_.begin() + static_cast<long>(index));
}

std::optional<size_t> PresetList::FindName(const std::string& name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (collation_.EqualIgnoringCase(entries_[i].preset.name, name)) return i;
  return std::nullopt;
}

std::optional<size_t> PresetList::Search(const std::string& text, std::optional<size_t> selected) const {
  if (text.empty()) return std::nullopt;
  if (entries_.empty()) return selected;
  const std::string wanted = collation_.Upper(text);
  const size_t n = entries_.size();
  // With 5 entries and selection 3, indices 4, 0, 1, 2 and then 3 are tried; with none selected,
  // or one out of range, 1, 2, 3, 4 and then 0.
  const size_t from = selected && *selected < n ? *selected : 0;
  // After the selected entry, then from the top round to it.
  for (size_t k = 1; k <= n; ++k) {
    const size_t i = (from + k) % n;
    if (entries_[i].upperName.find(wanted) != std::string::npos) return i;
  }
  return from;
}

}  // namespace corvane
