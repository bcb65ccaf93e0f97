#include "engine/streaming.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_limits.h"
#include "engine/engine_settings.h"
#include "engine/engine_ui.h"
#include "engine/meter.h"
#include "engine/midi_out.h"
#include "engine/practice.h"
#include "engine/snapshot.h"
#include "engine/sound_bank.h"

namespace corvane {

namespace {

// Frames between two bar starts, a whole number of bars apart or not.
uint64_t BarDistance(uint64_t a, uint64_t b, uint64_t barFrames) {
  const uint64_t d = a > b ? a - b : b - a;
  if (barFrames == 0) return d;
  const uint64_t r = d % barFrames;
  return std::min(r, barFrames - r);
}

}  // namespace

TStreamingBuffer::TStreamingBuffer(const StreamingContext& c)
    : PlaybackRenderer(c.settings, c.sounds), status_(c.status), ui_(c.ui), serial_(c.serial), midi_(c.midi) {
  onTransport_ = c.onTransport;
  StartState();
}

TStreamingBuffer::GridKey TStreamingBuffer::KeyOf(const RenderInputs& in) {
  const TempoTrainer* trainer = in.Trainer();
  return {trainer ? 0 : in.BPM,
          in.BeatDivisor,
          in.Meter ? in.Meter->size() : 0,
          in.Subbeats ? in.Subbeats->size() : 0,
          in.rate,
          trainer ? *trainer : TempoTrainer{}};
}

void TStreamingBuffer::RenderCycle(float* out, uint32_t frames, int64_t heardNs, const TransportCycle& cycle) {
  if (!cycle.rolling) {
    if (rolling_) {
      rolling_ = false;
      if (midi_) midi_->Stopped(periodOffset_);
      status_.Stopped.store(true, std::memory_order_release);
      if (ui_) ui_->TransportRolled(false, heardNs);
    }
    return;
  }
  {
    const ReadingPass settingsPass(settings_.domain), soundsPass(sounds_.Domain());
    uint64_t barStart = 0;
    const double followed = followedTempo_;
    const bool bars = MastersBar(cycle, &barStart);
    if (!bars) followedTempo_ = 0;
    const RenderInputs in = TakeInputs();
    if (followedTempo_ != followed && followedTempo_ > 0 && ui_) ui_->TrainerTempo(followedTempo_, heardNs);
    const GridKey key = KeyOf(in);
    const bool jumped = !rolling_ || cycle.frame != nextFrame_ || !(key == grid_);
    if (!rolling_ && midi_) midi_->Started(periodOffset_);  // before the first click's note
    // Following a master's bars: our bar must begin where its bar began.
    bool moved = false;
    // A master's tempo we cannot follow: our bars keep their own time.
    if (bars && !jumped && !heldTempo_) {
      const uint64_t ourBar = position.gridCell - static_cast<uint64_t>(std::max(position.CellIndex - 1, 0));
      const CellGrid grid = GridFor(in);
      const uint64_t ours = gridOrigin_ + grid.ClickOf(ourBar);
      if (cycle.slackFrames == 0) {
        moved = ours != barStart;
      } else {
        // Our clock and the master's drift apart a few frames a second:
        // the playback catches up between onsets, where moving it neither
        // sounds one twice nor skips one; a larger distance is a jump.
        const uint64_t apart = BarDistance(ours, barStart, grid.ClickOf(ourBar + grid_.cells) - grid.ClickOf(ourBar));
        moved = apart > cycle.slackFrames && (apart > 20 * cycle.slackFrames || BetweenOnsets(in, grid, apart));
      }
    }
    if (jumped || moved) {
      if (!(key == grid_)) stretch_.reset();
      grid_ = key;
      blockHeardNs_ = heardNs;
      blockStart_ = cycle.frame;
      gridOrigin_ = bars ? barStart : 0;
      const int16_t cellBefore = position.CellIndex;
      Place(cycle.frame - gridOrigin_, in);
      // The trainer's tempo there and the cell it stands in are shown from
      // the period's start, unless a bar moved by a frame or two left it in
      // the cell it was in.
      if (in.Trainer()) {
        position.trainerAnnounced = stretch_->bpm;
        TempoChanged(0, stretch_->bpm);
      }
      if (jumped || position.CellIndex != cellBefore) AnnounceCell(in, !rolling_);
    }
  }
  if (!rolling_) {
    rolling_ = true;
    status_.PlayStartTicks.store(heardNs, std::memory_order_release);
    status_.Stopped.store(false, std::memory_order_release);
    if (ui_) ui_->TransportRolled(true, heardNs);
  }
  rendered_ = true;
  nextFrame_ = cycle.frame + frames;
  Render(out, frames, heardNs);
}

bool TStreamingBuffer::BetweenOnsets(const RenderInputs& in, const CellGrid& grid, uint64_t frames) const {
  const auto cell = static_cast<double>(grid.ClickOf(position.gridCell + 1) - grid.ClickOf(position.gridCell));
  const size_t subbeats = std::max<size_t>(in.Subbeats ? in.Subbeats->size() : 0, 1);
  const double margin = static_cast<double>(frames) + 64;  // and what a sound's attack may lie after its onset
  for (size_t k = 0; k <= subbeats; ++k)
    if (std::fabs(position.played - cell * static_cast<double>(k) / static_cast<double>(subbeats)) < margin) return false;
  return true;
}

bool TStreamingBuffer::MastersBar(const TransportCycle& c, uint64_t* barStart) {
  // Another program's values: anything but a sensible bar is ignored.
  const auto sensible = [](double v) { return std::isfinite(v) && v > 0; };
  if (!c.bars || !sensible(c.bpm) || !sensible(c.beatsPerBar) || !sensible(c.ticksPerBeat) || !std::isfinite(c.tick) ||
      c.tick < 0 || c.bar < 1 || c.beat < 1)
    return false;
  const std::shared_ptr<const Rhythm> rhythm = settings_.rhythm.Load();
  const auto cells = static_cast<double>(std::max<size_t>(rhythm->meter.size(), 1));
  // Our cells fill its bar.
  followedTempo_ = ClampTempo(c.bpm * cells / (std::max(rhythm->divisor, 1) * c.beatsPerBar));
  if (c.withinLimits) {
    const double within = std::clamp(followedTempo_, settings_.MinBPM.load(), settings_.MaxBPM.load());
    heldTempo_ = within != followedTempo_;
    followedTempo_ = within;
  }
  const long double beat = 60.0L * sounds_.OutputRate() / c.bpm;
  const long double byTick = c.frame - ((c.beat - 1) + c.tick / c.ticksPerBeat) * beat;
  // A master at one tempo from frame 0 gives its bar starts to the frame;
  // otherwise they are known to its tick.
  const long double byFrame = (c.bar - 1) * static_cast<long double>(c.beatsPerBar) * beat;
  const long double start = std::fabs(byFrame - byTick) <= beat / c.ticksPerBeat + 1 ? byFrame : byTick;
  *barStart = start <= 0 ? 0 : std::min<uint64_t>(static_cast<uint64_t>(std::llround(start)), c.frame);
  return true;
}

void TStreamingBuffer::Place(uint64_t offset, const RenderInputs& in) {
  rate_ = in.rate;
  stretch_ = PlaceAt(position, in, offset, stretch_ ? &*stretch_ : nullptr, block_.data(), kMaxBlockFrames);
}

void TStreamingBuffer::AnnounceCell(const RenderInputs& in, bool starting) {
  static const std::string kNone;
  const std::string& meter = in.Meter ? *in.Meter : kNone;  // never a copy: this thread must not allocate
  const auto cell = static_cast<size_t>(position.CellIndex);
  const unsigned char symbol = cell >= 1 && cell <= meter.size() ? static_cast<unsigned char>(meter[cell - 1]) : 0;
  // Placed on the cell's first sample (or, at a start, within its first
  // millisecond), its click sounds whole: its note goes with it.
  announcing_ = !(position.played == 0 || (starting && position.played <= rate_ / 1000));
  blockOffset_ = periodOffset_;
  BeatNotification(0, NotificationCode(position.CellIndex, symbol));
  announcing_ = false;
}

bool TStreamingBuffer::BarBeatAt(uint64_t frame, BarBeat* out) {
  const ReadingPass settingsPass(settings_.domain), soundsPass(sounds_.Domain());
  const RenderInputs in = TakeInputs();
  // Walked on from the last frame asked for while the grid stays the same.
  const GridKey key = KeyOf(in);
  const bool known = barStretch_ && barGrid_ == key;
  barGrid_ = key;
  barStretch_ = StretchAt(in, frame, known ? &*barStretch_ : nullptr);
  *out = corvane::BarBeatAt(in, frame, *barStretch_);
  return true;
}

int64_t TStreamingBuffer::HeardAt(uint64_t sampleInBlock) const {
  return blockHeardNs_ + static_cast<int64_t>(sampleInBlock * 1000000000ull / rate_);
}

void TStreamingBuffer::Render(float* out, uint32_t frames, int64_t heardNs) {
  if (!rendered_) {
    status_.PlayStartTicks.store(heardNs, std::memory_order_release);
    rendered_ = true;
    if (midi_) midi_->Started(periodOffset_);
  }
  uint32_t done = 0;
  while (done < frames && !Ended()) {
    blockOffset_ = periodOffset_ + done;
    blockFrames_ = std::min(kMaxBlockFrames, frames - done);
    blockHeardNs_ = heardNs + static_cast<int64_t>(uint64_t{done} * 1000000000ull / sounds_.OutputRate());
    RenderBlock(block_.data(), blockFrames_);
    for (uint32_t i = 0; i < blockFrames_; ++i) out[done + i] += block_[i];
    done += blockFrames_;
    blockStart_ += blockFrames_;
  }
}

void TStreamingBuffer::BeatNotification(uint32_t sampleInBlock, uint32_t code) {
  if (midi_ && !announcing_ && !(code & kMutedBeatFlag)) SendMidi(blockOffset_ + sampleInBlock, code);
  if (!ui_ || (!showMuted_ && (code & kMutedBeatFlag)) || !ui_->BeatsWanted()) return;
  const Notification n = DecodeNotification(code);
  ui_->BeatUpdate({n.cell, static_cast<uint8_t>(BeatKindOf(static_cast<char>(n.symbol))), blockStart_ + sampleInBlock,
                   HeardAt(sampleInBlock), rate_});
}

// Notes last 50 ms.
void TStreamingBuffer::SendMidi(uint32_t frame, uint32_t code) {
  const Notification n = DecodeNotification(code);
  if (n.symbol == kSubbeatSymbolCode) {
    midi_->Click(frame, 3, rate_ / 20);
    return;
  }
  // A cell that begins a beat begins its clocks.
  if ((n.cell - 1) % std::max(blockDivisor_, 1) == 0) midi_->Beat(frame, BeatLengthSamples(blockBpm_, rate_));
  if (const int kind = BeatKindOf(static_cast<char>(n.symbol)); kind == 1 || kind == 2) midi_->Click(frame, kind, rate_ / 20);
  if (n.cell == 1 && blockBell_) midi_->Click(frame, 4, rate_ / 20);
}

void TStreamingBuffer::TempoChanged(uint32_t sampleInBlock, double bpm) {
  PlaybackRenderer::TempoChanged(sampleInBlock, bpm);
  if (ui_) ui_->TrainerTempo(bpm, HeardAt(sampleInBlock));
}

void TStreamingBuffer::BarBegan(uint32_t sampleInBlock, const BarPlace& place, int divisor, bool bell) {
  PlaybackRenderer::BarBegan(sampleInBlock, place, divisor, bell);
  if (ui_ && ui_->BeatsWanted()) ui_->BarShown(place, HeardAt(sampleInBlock));
}

void TStreamingBuffer::Lost() {
  if (ended_.exchange(true, std::memory_order_acq_rel)) return;
  status_.Stopped.store(true, std::memory_order_release);
  if (ui_) ui_->PlaybackFailed(serial_);
}

void TStreamingBuffer::FadeoutEnded() {
  // The rest of this block is silent; nothing is rendered after it.
  EndAt(blockFrames_);
}

void TStreamingBuffer::SongEnded(uint32_t sampleInBlock) { EndAt(sampleInBlock); }

void TStreamingBuffer::EndAt(uint32_t sampleInBlock) {
  ended_.store(true, std::memory_order_release);
  if (midi_) midi_->Stopped(blockOffset_ + sampleInBlock);
  status_.Stopped.store(true, std::memory_order_release);
  if (ui_) ui_->ShowStoppedPicture(serial_, HeardAt(sampleInBlock));
}

}  // namespace corvane
