/*
 * Load records the file's presets and stamp. Apply lays one change over the presets on disk, read
 * again only when the stamp differs and otherwise taken from known_, then sorts them through
 * PresetList with the collation and saves. known_ and stamp_ are updated only after that save
 * succeeds, so a failed save leaves both as they were.
 */
#include "presets/preset_store.h"

#include <algorithm>

#include "presets/preset_list.h"

namespace corvane {

PresetFileLoad PresetStore::Load() {
  PresetFileLoad load = LoadPresetFile(file_);
  known_ = load.presets;
  stamp_ = StampOf(file_);
  return load;
}

std::vector<Preset> WithChange(std::vector<Preset> presets, const PresetChange& change) {
  // Found by equality with the preset as shown. Remove uses only this, so a preset already changed
  // or removed elsewhere stays as it is.
  const auto same = std::find(presets.begin(), presets.end(), change.before);
  switch (change.kind) {
    case PresetChange::Kind::Add:
      presets.push_back(change.after);
      break;
    case PresetChange::Kind::Replace: {
      auto at = same;
      // If the preset was edited elsewhere since it was shown, it is matched by name instead; if
      // neither match finds it, the edit is added as a new preset.
      if (at == presets.end())
        at = std::find_if(presets.begin(), presets.end(), [&](const Preset& p) { return p.name == change.before.name; });
      if (at == presets.end())
        presets.push_back(change.after);
      else
        *at = change.after;
      break;
    }
    case PresetChange::Kind::Remove:
      if (same != presets.end()) presets.erase(same);
      break;
  }
  return presets;
}

bool PresetStore::Apply(const PresetChange& change, std::vector<Preset>* now, std::string* error) {
  std::vector<Preset> base = known_;
  if (ChangedOnDisk()) {
    PresetFileLoad disk = LoadPresetFile(file_);
    if (disk.status != PresetFileLoad::Status::Unreadable) {
      base = std::move(disk.presets);
    } else if (disk.keptAs.empty()) {
      *error = "the presets file on disk can no longer be read: " + disk.error;
      return false;
    }
    // Broken since it was read, and moved aside: the presets as known here.
  }
  PresetList sorted(collation_);
  sorted.Assign(WithChange(std::move(base), change));
  std::vector<Preset> presets = sorted.Presets();
  if (!SavePresetFile(file_, presets, error)) return false;
  known_ = presets;
  stamp_ = StampOf(file_);
  *now = std::move(presets);
  return true;
}

}  // namespace corvane
