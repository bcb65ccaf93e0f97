#include "engine/transport_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/renderer.h"

namespace corvane {

namespace {

// Whole samples the fractions of k cells add up to.
uint64_t FractionSamples(uint64_t k, long double fraction) {
  return static_cast<uint64_t>(std::floor(static_cast<long double>(k) * fraction));
}

int DivisorOf(const RenderInputs& in) { return in.BeatDivisor < 1 ? 1 : in.BeatDivisor; }
uint64_t CellsPerBar(const RenderInputs& in) { return std::max<size_t>(in.Meter ? in.Meter->size() : 0, 1); }

// The cells at a tempo, as MixBlock plays them: a beat's whole samples
// shared by the divisor's cells, the beat's fraction added up.
CellGrid GridAt(double bpm, int divisor, uint32_t rate) {
  const long double beat = BeatLengthSamples(bpm, rate);
  const auto whole = static_cast<uint32_t>(beat);
  const auto cell = static_cast<uint32_t>(std::nearbyintl(static_cast<long double>(whole) / divisor));
  return {cell > 0 ? cell : 1, beat - whole};
}

// A stretch at the trainer's tempo after s.steps steps, from its first bar
// on: its bars last until the trainer steps, counted as TrainerProgress
// counts them (bars, or the samples since the step at a bar's start).
void Measure(TrainerStretch& s, const RenderInputs& in) {
  const TempoTrainer* t = in.Trainer();
  s.bpm = t ? TrainerTempo(*t, s.steps) : in.BPM;
  s.grid = GridAt(s.bpm, DivisorOf(in), in.Rate());
  s.bars = 0;
  // Without the trainer, or holding the target, it lasts for ever.
  if (!t || TrainerTempo(*t, s.steps + 1) == s.bpm) return;
  if (!t->everySeconds) {
    s.bars = static_cast<uint64_t>(std::max(t->every, 1));
    return;
  }
  const uint64_t due = static_cast<uint64_t>(std::max(t->every, 1)) * in.Rate();
  const uint64_t M = CellsPerBar(in);
  const long double bar = M * (s.grid.cellFrames + s.grid.fraction);
  uint64_t n = std::max<uint64_t>(static_cast<uint64_t>(due / bar), 1);
  // At a bar's beginning the samples since the step are those before it.
  while (n > 1 && s.grid.BeginningOf((n - 1) * M) >= due) --n;
  while (s.grid.BeginningOf(n * M) < due) ++n;
  s.bars = n;
}

// The stretch after s.
void Advance(TrainerStretch& s, const RenderInputs& in, uint64_t cellsPerBar) {
  s.start += s.Length(cellsPerBar);
  s.firstBar += s.bars;
  ++s.steps;
  Measure(s, in);
}

}  // namespace

uint64_t CellGrid::ClickOf(uint64_t k) const { return k * cellFrames + FractionSamples(k, fraction); }

uint64_t CellGrid::CellAt(uint64_t frame) const {
  auto k = static_cast<uint64_t>(static_cast<long double>(frame) / (cellFrames + fraction));
  while (k > 0 && ClickOf(k) > frame) --k;
  while (ClickOf(k + 1) <= frame) ++k;
  return k;
}

CellGrid GridFor(const RenderInputs& in) { return GridAt(in.BPM, DivisorOf(in), in.Rate()); }

TrainerStretch StretchAt(const RenderInputs& in, uint64_t offset, const TrainerStretch* from) {
  TrainerStretch s;
  if (from && from->start <= offset) {
    s = *from;
  } else {
    Measure(s, in);
  }
  const uint64_t M = CellsPerBar(in);
  const TempoTrainer* t = in.Trainer();
  // A trainer that starts over repeats its stretches: whole rounds are
  // skipped at once, so that a jump far in walks at most about two rounds.
  const uint32_t round = t && t->restart && TrainerStepsToTarget(*t) > 0 ? TrainerStepsToTarget(*t) + 1 : 0;
  bool skipped = false;
  while (!s.Holds(offset, M)) {
    if (round > 0 && !skipped && s.steps % round == 0) {
      skipped = true;
      TrainerStretch next = s;
      for (uint32_t i = 0; i < round; ++i) Advance(next, in, M);
      const uint64_t frames = next.start - s.start;
      if (const uint64_t rounds = (offset - s.start) / frames; rounds > 0) {
        // The same stretch whole rounds later (its steps count modulo a round).
        s.start += rounds * frames;
        s.firstBar += rounds * (next.firstBar - s.firstBar);
        continue;
      }
    }
    Advance(s, in, M);
  }
  return s;
}

TrainerStretch PlaceAt(RenderPosition& pos, const RenderInputs& in, uint64_t offset, const TrainerStretch* from,
                       int16_t* scratch, uint32_t scratchFrames) {
  const TrainerStretch stretch = StretchAt(in, offset, from);
  const uint64_t k = stretch.grid.CellAt(offset - stretch.start);
  SeekToCell(pos, in, stretch, k);
  for (uint64_t left = offset - stretch.start - stretch.grid.ClickOf(k); left > 0;) {
    const auto n = static_cast<uint32_t>(std::min<uint64_t>(left, scratchFrames));
    MixBlock(pos, in, scratch, n, nullptr, false);
    left -= n;
  }
  return stretch;
}

BarBeat BarBeatAt(const RenderInputs& in, uint64_t frame, const TrainerStretch& s) {
  const uint64_t M = CellsPerBar(in);
  const auto D = static_cast<uint64_t>(DivisorOf(in));
  const uint64_t k = s.grid.CellAt(frame - s.start);
  const uint64_t cell = k % M;
  BarBeat b;
  b.bar = static_cast<int32_t>(std::min<uint64_t>(s.firstBar + k / M + 1, INT32_MAX));
  b.beat = static_cast<int32_t>(cell / D + 1);
  const long double intoBeat =
      static_cast<long double>((cell % D) * s.grid.cellFrames + (frame - s.start - s.grid.ClickOf(k)));
  b.tick = static_cast<double>(std::min<long double>(intoBeat / BeatLengthSamples(s.bpm, in.Rate()), 1) *
                               BarBeat::kTicksPerBeat);
  b.beatsPerBar = static_cast<double>(M) / static_cast<double>(D);
  b.beatType = 4;
  b.bpm = ClampTempo(s.bpm);
  return b;
}

}  // namespace corvane
