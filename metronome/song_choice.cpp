/*
 * Keeps a list of songs with a chosen song and section, and builds the engine's SongPlay from
 * them. Index and section change only through Step, which refuses to move past either end, so a
 * failed step leaves the choice as it was.
 */
#include "metronome/song_choice.h"

namespace corvane {

namespace {

// The index `direction` steps from `at` within `count`, or `at` past an end.
bool Step(size_t* at, size_t count, int direction) {
  if (direction > 0 && *at + 1 < count) {
    ++*at;
    return true;
  }
  if (direction < 0 && *at > 0 && *at <= count) {
    --*at;
    return true;
  }
  return false;
}

}  // namespace

void SongChoice::Choose(std::vector<Song> songs, size_t index) {
  songs_ = std::move(songs);
  // An index beyond the list falls back to the first song.
  index_ = index < songs_.size() ? index : 0;
  section_ = 0;
}

bool SongChoice::StepSong(int direction) {
  if (!Step(&index_, songs_.size(), direction)) return false;
  section_ = 0;
  return true;
}

bool SongChoice::StepSection(int direction) {
  return Current() && Step(&section_, Current()->sections.size(), direction);
}

bool SongChoice::ChooseSection(size_t section) {
  if (!Current() || section >= Current()->sections.size()) return false;
  section_ = section;
  return true;
}

SongPlay SongChoice::Play(bool countIn) const {
  if (!Current()) return {};
  return {*Current(), section_, countIn};
}

}  // namespace corvane
