#pragma once
// The songs file, "zksongs.xml" in the data folder: every song with its
// sections, and the set lists, which name their songs. Numbers are written
// with a point whatever the user's language.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "songs/song.h"

namespace corvane {

inline constexpr const char* kSongFileName = "zksongs.xml";
inline constexpr uint64_t kMaxSongFileBytes = 64ull << 20;

struct SongBook {
  std::vector<Song> songs;
  std::vector<SetList> setLists;
  bool operator==(const SongBook&) const = default;
};

std::string SongFileText(const SongBook& book);
// The songs and set lists of a file's text. A section that cannot be
// played (SectionProblem) or an element that is not a number where one is
// wanted makes the file unreadable, with the reason: nothing is guessed.
bool ParseSongFile(std::string_view text, SongBook* book, std::string* error);

struct SongFileLoad {
  enum class Status { Missing, Read, Unreadable };
  Status status = Status::Missing;
  SongBook book;
  std::string error;   // why it is unreadable
  std::string keptAs;  // where the unreadable file was moved, when it could be
};

// Reads the file; one that cannot be parsed is moved aside (a dated ".bad"
// copy) so that the next save cannot overwrite what it held.
SongFileLoad LoadSongFile(const std::filesystem::path& path);
// Writes the whole book through a temporary file renamed into place.
bool SaveSongFile(const std::filesystem::path& path, const SongBook& book, std::string* error);

}  // namespace corvane
