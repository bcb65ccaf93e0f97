#pragma once
// The user's presets file, "zkpresets.xml" in the data folder: five texts per
// preset, in a layout that other programs and older files rely on, byte for
// byte (CR LF, two- and four-space indents, "<submeter />" for an empty
// value, no line break at the end).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct Preset {
  std::string name, tempo, meter, submeter, beatdiv;
  bool operator==(const Preset&) const = default;
};

inline constexpr const char* kPresetFileName = "zkpresets.xml";
// Far more than any user keeps: 100,000 presets take about 20 MB.
inline constexpr uint64_t kMaxPresetFileBytes = 64ull << 20;

// The file's text for a list of presets, in list order.
std::string PresetFileText(const std::vector<Preset>& presets);

// The presets of a file's text, in file order. Fields are found by name in
// any order; unknown elements are ignored; a missing or empty beatdiv reads
// as "1". False, with the reason, when the text is not a well-formed XML
// document.
bool ParsePresetFile(std::string_view text, std::vector<Preset>* presets, std::string* error);

struct PresetFileLoad {
  enum class Status { Missing, Read, Unreadable };
  Status status = Status::Missing;
  std::vector<Preset> presets;
  std::string error;         // why it is unreadable
  std::string keptAs;        // where the unreadable file was moved, when it could be
};

// Reads the file at path. A file that cannot be parsed is moved aside (a
// dated ".bad" copy), so that the next save cannot overwrite what it held;
// one that is no file to read (a folder, a pipe) stays where it is.
PresetFileLoad LoadPresetFile(const std::filesystem::path& path);

// Writes the whole list through a temporary file renamed into place; on
// failure the old file stays and error says why.
bool SavePresetFile(const std::filesystem::path& path, const std::vector<Preset>& presets, std::string* error);

}  // namespace corvane
