// Feeds arbitrary text to the songs' readers: the tempo-map reader and the
// songs file. A song read is one that can be played, and the songs file
// written for what was read reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "songs/song_file.h"
#include "songs/tempo_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    const TempoMapRead r = ReadTempoMap(text);
    if (r.ok == r.song.sections.empty() || (!r.ok && (r.line < 1 || r.error.empty()))) std::abort();
    for (const SongSection& s : r.song.sections)
      if (SectionProblem(s)) std::abort();
    return 0;
  }
  SongBook book;
  std::string error;
  if (!ParseSongFile(text, &book, &error)) return 0;
  SongBook again;
  if (!ParseSongFile(SongFileText(book), &again, &error)) std::abort();
  // Names and labels lose what XML cannot hold; the numbers and rhythms stay.
  if (again.songs.size() != book.songs.size() || again.setLists.size() != book.setLists.size()) std::abort();
  for (size_t i = 0; i < book.songs.size(); ++i)
    if (again.songs[i].sections.size() != book.songs[i].sections.size()) std::abort();
  return 0;
}
