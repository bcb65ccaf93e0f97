#pragma once
// Where a playback placed by a transport stands at a frame. Its cells lie on
// a grid that draws no dither, so that the position is a function of the
// frame alone, never accumulated; with the tempo trainer on, each stretch of
// bars at one tempo lies on a grid of its own, anchored at its first bar.
#include <cstdint>

#include "engine/transport.h"

namespace corvane {

struct RenderInputs;
struct RenderPosition;

// The cells of a grid: L samples each, and one more wherever the beat's
// fraction has added up to a whole sample.
struct CellGrid {
  uint32_t cellFrames = 1;   // L
  long double fraction = 0;  // of a sample, per cell
  uint64_t ClickOf(uint64_t k) const;     // where cell k sounds from
  uint64_t CellAt(uint64_t frame) const;  // the last cell sounding from at most frame
  // Whether cell k starts a sample later than L after cell k - 1 (the
  // sample between them silent, where the dither would have drawn it).
  bool Lengthens(uint64_t k) const { return k > 0 && ClickOf(k) - ClickOf(k - 1) > cellFrames; }
  // Where cell k begins: at its click, or at the silent sample before it.
  uint64_t BeginningOf(uint64_t k) const { return ClickOf(k) - (Lengthens(k) ? 1 : 0); }
};
CellGrid GridFor(const RenderInputs& in);

// Bars at one tempo, counted from the transport's origin. Without the
// trainer there is one stretch, at the tempo, for ever.
struct TrainerStretch {
  uint32_t steps = 0;     // the trainer's steps before it (modulo a round when it starts over)
  uint64_t firstBar = 0;  // 0-based
  uint64_t start = 0;     // frames from the origin to its first bar
  uint64_t bars = 0;      // how many it lasts; 0 for ever
  double bpm = 120;
  CellGrid grid;
  // The next stretch's first cell begins where this one's would, without
  // the silent sample (a new grid starts with its click).
  uint64_t Length(uint64_t cellsPerBar) const { return bars == 0 ? UINT64_MAX : grid.BeginningOf(bars * cellsPerBar); }
  bool Holds(uint64_t offset, uint64_t cellsPerBar) const {
    return offset >= start && offset - start < Length(cellsPerBar);
  }
};

// The stretch that holds `offset` frames from the origin. `from`, when
// given, is a stretch of the same inputs to walk on from when it does not
// lie after the offset; the walk is one step per stretch.
TrainerStretch StretchAt(const RenderInputs& in, uint64_t offset, const TrainerStretch* from = nullptr);

// Places pos at `offset` frames from the origin, as a playback on the grid
// from the origin would stand there: the stretch's cell, then the samples
// from its start up to the offset rendered into scratch, unheard and untold.
// Returns the stretch, `from` being as for StretchAt.
TrainerStretch PlaceAt(RenderPosition& pos, const RenderInputs& in, uint64_t offset, const TrainerStretch* from,
                       int16_t* scratch, uint32_t scratchFrames);

// Bars and beats at a frame of the grid, in the stretch that holds it: a
// beat of the meter's divisor cells, a bar of its cells, the stretch's tempo.
BarBeat BarBeatAt(const RenderInputs& in, uint64_t frame, const TrainerStretch& stretch);

}  // namespace corvane
