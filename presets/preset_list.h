#pragma once
// The organiser's list of presets: kept sorted by name in the user's
// locale-aware, case-sensitive order; the searches, additions, edits and
// deletions of the preset dialogs. Plain data; the window shows it.
#include <optional>
#include <string>
#include <vector>

#include "presets/name_collation.h"
#include "presets/preset_file.h"

namespace corvane {

class PresetList {
 public:
  explicit PresetList(const NameCollation& collation) : collation_(collation) {}

  // The whole list at once (a file's presets): sorted, equal names kept in
  // file order.
  void Assign(std::vector<Preset> presets);
  std::vector<Preset> Presets() const;

  size_t Size() const { return entries_.size(); }
  const Preset& At(size_t index) const { return entries_[index].preset; }

  // Adds at its sorted place, after any equal name; returns its index.
  size_t Add(Preset preset);
  // Replaces an entry and sorts it anew; returns its new index.
  size_t Replace(size_t index, Preset preset);
  void Remove(size_t index);

  // The entry whose name equals name but for letter case ("Save As...").
  std::optional<size_t> FindName(const std::string& name) const;

  // The selection after the search box's text changed: the first entry after
  // the selected one (the first entry standing in for none) whose name
  // contains text regardless of case, wrapping round to the selected one
  // itself. When no name contains it the selection stays (the first entry,
  // when none was selected). An empty text clears the selection.
  std::optional<size_t> Search(const std::string& text, std::optional<size_t> selected) const;

 private:
  struct Entry {
    Preset preset;
    std::string sortKey, upperName;
  };
  Entry Make(Preset preset) const;
  size_t Insert(Entry entry);

  const NameCollation& collation_;
  std::vector<Entry> entries_;
};

}  // namespace corvane
