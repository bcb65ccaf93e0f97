#pragma once
// What live playback renders: the playback start state, the blocks of the
// ring buffer and the queue of beat notifications with their ring positions.
#include <cstdint>

#include "engine/fixed_queue.h"
#include "engine/renderer.h"

namespace corvane {

struct EngineSettings;
class SoundBank;

// Beats rendered but not yet heard. The ring and the device together hold
// well under a second and a beat lasts at least 60 ms (999 BPM), so a few
// dozen are ever pending; the queues are fixed so that rendering never
// allocates.
inline constexpr size_t kMaxPendingBeats = 256;

class PlaybackRenderer : public RenderListener {
 public:
  PlaybackRenderer(EngineSettings& settings, SoundBank& sounds) : settings_(settings), sounds_(sounds) {}

  // The state a playback starts from: position reset, fade-out divisor
  // 1.0001; the first block queues cell 1 at position 0.
  void StartState();

  // Renders size1 / 2 samples into w1; notifications are queued at byte
  // positions dsbufpos + 2 * sample.
  void FillMemBuffer(int16_t* w1, uint32_t size1);

  bool FadeoutFinished() const { return position.fadeoutEnded; }

  RenderPosition position;
  uint32_t dsbufpos = 0;
  FixedQueue<uint32_t, kMaxPendingBeats> notf;  // byte positions of pending notifications
  FixedQueue<uint32_t, kMaxPendingBeats> notb;  // their codes

 protected:
  void BeatNotification(uint32_t sampleInBlock, uint32_t code) override;
  void FadeoutEnded() override {}

  EngineSettings& settings_;
  SoundBank& sounds_;
  bool showMuted_ = true;  // whether muted beats are shown, as of the last block
};

}  // namespace corvane
