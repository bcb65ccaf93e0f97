#pragma once
// What a start plays: the plain rhythm, or a song from one of its
// sections, perhaps one song of a set list that the keys step through.
#include <cstddef>
#include <vector>

#include "engine/song_play.h"

namespace corvane {

class SongChoice {
 public:
  // The songs of a set list in order (or one song alone); the one at
  // `index` is chosen, from its first section.
  void Choose(std::vector<Song> songs, size_t index);
  void Clear() { *this = SongChoice{}; }

  const Song* Current() const { return index_ < songs_.size() ? &songs_[index_] : nullptr; }
  size_t Index() const { return index_; }
  size_t Count() const { return songs_.size(); }
  size_t Section() const { return section_; }

  // The next (1) or previous (-1) song, from its first section; the
  // section likewise. False at either end, where the choice stays.
  bool StepSong(int direction);
  bool StepSection(int direction);
  bool ChooseSection(size_t section);

  // What the engine is given: no sections when no song is chosen.
  SongPlay Play(bool countIn = true) const;

 private:
  std::vector<Song> songs_;
  size_t index_ = 0;
  size_t section_ = 0;
};

}  // namespace corvane
