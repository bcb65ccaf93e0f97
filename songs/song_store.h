#pragma once
// The songs file shared by every program that opens it (two metronome
// windows, corvane-cli, a hand edit): each change is made to the songs as
// they are on disk at that moment, under a lock beside the file, and saved
// at once, so that no program's change erases another's.
#include <filesystem>
#include <functional>
#include <string>

#include "songs/song_file.h"

namespace corvane {

class SongStore {
 public:
  explicit SongStore(std::filesystem::path file) : file_(std::move(file)) {}

  SongFileLoad Load() const { return LoadSongFile(file_); }

  // A song saved under its name (replacing the one of that name, or added
  // at the end); a song removed by name; the same for set lists. The book
  // as saved in *now; false, with the reason, when it could not be saved
  // (the file then stays as it was).
  bool PutSong(const Song& song, SongBook* now, std::string* error);
  bool RemoveSong(const std::string& name, SongBook* now, std::string* error);
  bool PutSetList(const SetList& list, SongBook* now, std::string* error);
  bool RemoveSetList(const std::string& name, SongBook* now, std::string* error);

  const std::filesystem::path& File() const { return file_; }

 private:
  bool Change(const std::function<void(SongBook&)>& change, SongBook* now, std::string* error);
  std::filesystem::path file_;
};

}  // namespace corvane
