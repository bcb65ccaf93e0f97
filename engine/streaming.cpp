#include "engine/streaming.h"

#include <algorithm>

#include "engine/engine_limits.h"
#include "engine/engine_ui.h"
#include "engine/meter.h"
#include "engine/practice.h"

namespace corvane {

TStreamingBuffer::TStreamingBuffer(const StreamingContext& c)
    : PlaybackRenderer(c.settings, c.sounds), status_(c.status), ui_(c.ui), serial_(c.serial) {
  StartState();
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
