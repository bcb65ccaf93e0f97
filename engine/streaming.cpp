#include "engine/streaming.h"

#include <algorithm>

#include "engine/engine_limits.h"
#include "engine/engine_ui.h"
#include "engine/meter.h"
#include "engine/practice.h"
#include "engine/snapshot.h"
#include "engine/sound_bank.h"
#include "engine/engine_settings.h"

namespace corvane {

TStreamingBuffer::TStreamingBuffer(const StreamingContext& c)
    : PlaybackRenderer(c.settings, c.sounds), status_(c.status), ui_(c.ui), serial_(c.serial) {
  onTransport_ = c.onTransport;
  StartState();
}

TStreamingBuffer::GridKey TStreamingBuffer::KeyOf(const RenderInputs& in) {
  return {in.BPM, in.BeatDivisor, in.Meter ? in.Meter->size() : 0, in.Subbeats ? in.Subbeats->size() : 0, in.rate};
}

void TStreamingBuffer::RenderCycle(float* out, uint32_t frames, int64_t heardNs, const TransportCycle& cycle) {
  if (!cycle.rolling) {
    if (rolling_) {
      rolling_ = false;
      status_.Stopped.store(true, std::memory_order_release);
      if (ui_) ui_->TransportRolled(false, heardNs);
    }
    return;
  }
  {
    const ReadingPass settingsPass(settings_.domain), soundsPass(sounds_.Domain());
    const RenderInputs in = TakeInputs();
    const GridKey key = KeyOf(in);
    if (!rolling_ || cycle.frame != nextFrame_ || !(key == grid_)) {
      grid_ = key;
      blockHeardNs_ = heardNs;
      blockStart_ = cycle.frame;
      Place(cycle.frame, in);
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

void TStreamingBuffer::Place(uint64_t frame, const RenderInputs& in) {
  rate_ = in.rate;
  const CellGrid grid = GridFor(in);
  const uint64_t k = grid.CellAt(frame);
  SeekToCell(position, in, k);
  // From the cell's first sound to the frame, unheard and untold.
  for (uint64_t left = frame - grid.ClickOf(k); left > 0;) {
    const auto n = static_cast<uint32_t>(std::min<uint64_t>(left, kMaxBlockFrames));
    MixBlock(position, in, block_.data(), n, nullptr, false);
    left -= n;
  }
  // The cell it stands in is shown from the period's start.
  const std::string& meter = in.Meter ? *in.Meter : std::string();
  const auto cell = static_cast<size_t>(position.CellIndex);
  const unsigned char symbol = cell >= 1 && cell <= meter.size() ? static_cast<unsigned char>(meter[cell - 1]) : 0;
  BeatNotification(0, NotificationCode(position.CellIndex, symbol));
}

bool TStreamingBuffer::BarBeatAt(uint64_t frame, BarBeat* out) {
  const ReadingPass settingsPass(settings_.domain), soundsPass(sounds_.Domain());
  *out = corvane::BarBeatAt(TakeInputs(), frame);
  return true;
}

int64_t TStreamingBuffer::HeardAt(uint64_t sampleInBlock) const {
  return blockHeardNs_ + static_cast<int64_t>(sampleInBlock * 1000000000ull / rate_);
}

void TStreamingBuffer::Render(float* out, uint32_t frames, int64_t heardNs) {
  if (!rendered_) {
    status_.PlayStartTicks.store(heardNs, std::memory_order_release);
    rendered_ = true;
  }
  uint32_t done = 0;
  while (done < frames && !Ended()) {
    blockFrames_ = std::min(kMaxBlockFrames, frames - done);
    blockHeardNs_ = heardNs + static_cast<int64_t>(uint64_t{done} * 1000000000ull / sounds_.OutputRate());
    RenderBlock(block_.data(), blockFrames_);
    for (uint32_t i = 0; i < blockFrames_; ++i) out[done + i] += block_[i];
    done += blockFrames_;
    blockStart_ += blockFrames_;
  }
}

void TStreamingBuffer::BeatNotification(uint32_t sampleInBlock, uint32_t code) {
  if (!ui_ || (!showMuted_ && (code & kMutedBeatFlag)) || !ui_->BeatsWanted()) return;
  const Notification n = DecodeNotification(code);
  ui_->BeatUpdate({n.cell, static_cast<uint8_t>(BeatKindOf(static_cast<char>(n.symbol))), blockStart_ + sampleInBlock,
                   HeardAt(sampleInBlock), rate_});
}

void TStreamingBuffer::TempoChanged(uint32_t sampleInBlock, double bpm) {
  if (ui_) ui_->TrainerTempo(bpm, HeardAt(sampleInBlock));
}

void TStreamingBuffer::Lost() {
  if (ended_.exchange(true, std::memory_order_acq_rel)) return;
  status_.Stopped.store(true, std::memory_order_release);
  if (ui_) ui_->PlaybackFailed(serial_);
}

void TStreamingBuffer::FadeoutEnded() {
  // The rest of this block is silent; nothing is rendered after it.
  ended_.store(true, std::memory_order_release);
  status_.Stopped.store(true, std::memory_order_release);
  if (ui_) ui_->ShowStoppedPicture(serial_, HeardAt(blockFrames_));
}

}  // namespace corvane
