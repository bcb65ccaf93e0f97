#pragma once
// A song from a file the user names: the songs file of ours (the song
// picked by name, or its only song) or a tempo map's text.
#include <filesystem>
#include <string>

#include "songs/song.h"

namespace corvane {

struct SongFromFile {
  bool ok = false;
  Song song;
  std::string error;  // why not, to follow the file's name
};

// `name` picks a song of a songs file (required when it holds more than
// one); a tempo map's song is named after the file.
SongFromFile ReadSongFrom(const std::filesystem::path& path, const std::string& name);

}  // namespace corvane
