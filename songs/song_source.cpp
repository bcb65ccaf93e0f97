/*
 * Turns a path and an optional song name into one playable song. The file is read under the songs
 * file's size limit and then sniffed. Text that does not start with '<' goes to the tempo-map
 * reader. Anything else is parsed as the XML songs file, and one song is picked from it. Every
 * failure returns ok false with a reason worded to follow the file's name.
 */
#include "songs/song_source.h"

#include "base/user_file.h"
#include "songs/song_file.h"
#include "songs/tempo_map.h"

namespace corvane {

namespace {

// Our songs file is XML; anything else is read as a tempo map.
bool LooksLikeXml(const std::string& text) {
  // Skips the listed whitespace and marker bytes before looking for '<'. An empty or blank file
  // therefore goes to the tempo-map reader, which reports that it has no sections.
  const size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  return first != std::string::npos && text[first] == '<';
}

SongFromFile Failed(std::string why) { return {false, {}, std::move(why)}; }

}  // namespace

SongFromFile ReadSongFrom(const std::filesystem::path& path, const std::string& name) {
  const FileRead read = ReadUserFile(path, kMaxSongFileBytes);
  if (!read.Ok()) return Failed(read.error);
  if (!LooksLikeXml(read.bytes)) {
    TempoMapRead map = ReadTempoMap(read.bytes, name.empty() ? path.stem().string() : name);
    if (!map.ok) return Failed("line " + std::to_string(map.line) + ": " + map.error);
    if (map.song.sections.empty()) return Failed("has no sections");
    return {true, std::move(map.song), {}};
  }
  SongBook book;
  std::string error;
  if (!ParseSongFile(read.bytes, &book, &error)) return Failed("cannot be read: " + error);
  if (name.empty()) {
    // Without a name, only a file holding exactly one song is accepted.
    if (book.songs.size() == 1) return {true, std::move(book.songs.front()), {}};
    return Failed(book.songs.empty() ? "holds no song" : "holds " + std::to_string(book.songs.size()) +
                                                             " songs: name the one to play");
  }
  // If names repeat, the first song with the name is used.
  for (Song& song : book.songs)
    if (song.name == name) {
      if (song.sections.empty()) return Failed("has no sections in \"" + name + "\"");
      return {true, std::move(song), {}};
    }
  return Failed("has no song \"" + name + "\"");
}

}  // namespace corvane
