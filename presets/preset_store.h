#pragma once
// The presets file shared by every program that opens it (two metronome
// windows, a hand edit): each change is one addition, edit or deletion of a
// named preset, made to the presets as they are on disk at that moment (read
// again when another program changed the file since) and saved at once. So
// no program's change erases another's, and nothing is written without a
// change.
#include <filesystem>
#include <string>
#include <vector>

#include "presets/name_collation.h"
#include "presets/preset_file.h"
#include "base/file_stamp.h"

namespace corvane {

struct PresetChange {
  enum class Kind { Add, Replace, Remove };
  Kind kind = Kind::Add;
  Preset before;  // Replace, Remove: the preset as it was shown
  Preset after;   // Add, Replace: the preset as it is to be
};

class PresetStore {
 public:
  PresetStore(std::filesystem::path file, const NameCollation& collation) : file_(std::move(file)), collation_(collation) {}

  // Reads the file (as LoadPresetFile), and remembers what it was.
  PresetFileLoad Load();
  // Whether another program wrote the file since it was read or written here.
  bool ChangedOnDisk() const { return StampOf(file_) != stamp_; }

  // Applies one change to the file's presets and saves them, sorted by name.
  // The presets as saved in *now; false, with the reason, when it could not
  // be saved (the file then stays as it was).
  bool Apply(const PresetChange& change, std::vector<Preset>* now, std::string* error);

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  const NameCollation& collation_;
  std::vector<Preset> known_;  // as last read or written here
  FileStamp stamp_;
};

// The presets with one change made: a preset to replace or remove is found
// as it was shown, else (replacing) by its name; one that another program
// has removed or changed meanwhile is left as that program left it.
std::vector<Preset> WithChange(std::vector<Preset> presets, const PresetChange& change);

}  // namespace corvane
