#pragma once
// Version k of each file the program saves, made with the program's own
// writers: the save loop writes them, the sudden-death test recognises them.
#include <string>
#include <vector>

#include "presets/preset_file.h"
#include "settings/settings_store.h"
#include "rtf_looks.h"
#include "auxiliary/rtf.h"

namespace corvane::testing {

// Lengths vary with k, so that a cut-off file cannot pass for a whole one.
inline std::string Filler(long k) { return std::string(static_cast<size_t>(100 + k % 977), static_cast<char>('a' + k % 26)); }

inline void WriteSettingsVersion(SettingsStore& store, long k) {
  SettingsStore::Batch batch(store);
  store.WriteInt("Counter", static_cast<int32_t>(k));
  store.WriteStr("Note", Filler(k));
}

inline std::string SettingsVersion(long k) {
  SettingsStore store{std::filesystem::path()};
  WriteSettingsVersion(store, k);
  return store.Serialize();
}

inline std::vector<Preset> PresetsVersion(long k) {
  std::vector<Preset> presets;
  for (long i = 0; i <= k % 40; ++i)
    presets.push_back({"Song " + std::to_string(k) + " & part " + std::to_string(i), std::to_string(40 + i), "Xxx", "s_s", "1"});
  return presets;
}

inline RtfDocument DiaryVersion(long k) {
  RtfDocument diary;
  for (long i = 0; i <= k % 30; ++i) {
    diary.paragraphs.emplace_back();
    diary.paragraphs.back().runs = {Look("Day " + std::to_string(k) + ": ", true, false), Look(Filler(k + i), false, i % 2 == 1)};
  }
  return diary;
}

}  // namespace corvane::testing
