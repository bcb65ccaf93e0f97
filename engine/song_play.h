#pragma once
// A song as the renderer plays it: the song, the section it starts from and
// the place the playback stands in it. The song replaces the rhythm and the
// tempo bar by bar; the count-in is played at the first section's tempo and
// meter.
#include <cstddef>
#include <cstdint>

#include "songs/song.h"

namespace corvane {

struct SongPlay {
  Song song;
  size_t firstSection = 0;  // where the playback starts, its count-in before it
  bool countIn = true;      // false: straight in (a jump to a section while playing)
  bool Playable() const { return firstSection < song.sections.size(); }
};

// Where a bar stands, as the display shows it: its number since the start
// (the count-in's bars are 0) and, in a song, its section and its bar there.
struct BarPlace {
  uint32_t bar = 0;       // 1-based; 0 in the count-in
  int32_t section = -1;   // 0-based; -1 outside a song
  uint32_t barInSection = 0;  // 1-based
  uint32_t barsInSection = 0;
};

}  // namespace corvane
