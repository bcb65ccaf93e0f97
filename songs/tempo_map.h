#pragma once
// Tempo maps in the plain text other click programs read: one section a
// line, "[label:] bars [meter] tempo [pattern] [volume]", '#' to the end of
// a line a comment. The meter is beats/denominator (4/4 on every line that
// gives none); the tempo counts quarter notes whatever the meter, one value
// or start-end for a gradual change; the pattern is X (accented), x (plain)
// and . (silent) for each beat; the volume is a factor, 1 by default.
#include <string>
#include <string_view>

#include "songs/song.h"

namespace corvane {

struct TempoMapRead {
  bool ok = false;
  Song song;
  int line = 0;       // where it could not be read (1-based)
  std::string error;  // why, in the user's terms
};

// The song of a tempo map's text (named `name`). A map with a tempo for
// each beat (tempo1,tempo2,...) is refused with its line: a song's section
// has one tempo or a ramp.
TempoMapRead ReadTempoMap(std::string_view text, std::string name = {});

}  // namespace corvane
