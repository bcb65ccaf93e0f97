/*
 * Mixes the attached playback and the tap voice into each buffer the device's thread pulls, and
 * hands out each period's MIDI. The other thread writes only the player pointer and the tap
 * request count. periodRendered_ counts the frames rendered so far in the device's period, so the
 * player learns its offset in it; TakeMidi zeroes it after taking the period's MIDI.
 */
#include "engine/output_mixer.h"

#include <algorithm>

#include "engine/snapshot.h"
#include "engine/sound_bank.h"
#include "engine/streaming.h"

namespace corvane {

void OutputMixer::Render(float* out, uint32_t frames, int64_t heardNs) {
  // The player is loaded once, so a SetPlayer from the other thread cannot split this render
  // between two players.
  if (TStreamingBuffer* player = player_.load(std::memory_order_acquire)) {
    player->SetPeriodOffset(periodRendered_);
    player->Render(out, frames, heardNs);
  }
  RenderTap(out, frames);
  periodRendered_ += frames;
}

bool OutputMixer::Sounding() const {
  const TStreamingBuffer* player = player_.load(std::memory_order_acquire);
  // And until the MIDI that belongs to the sound (its Stop, its last note's end) has gone.
  return (player && !player->Ended()) || tapSounding_.load(std::memory_order_acquire) || midi_.Pending();
}

void OutputMixer::RenderCycle(float* out, uint32_t frames, int64_t heardNs, const TransportCycle& cycle) {
  if (TStreamingBuffer* player = player_.load(std::memory_order_acquire)) {
    player->SetPeriodOffset(periodRendered_);
    player->RenderCycle(out, frames, heardNs, cycle);
  }
  RenderTap(out, frames);
  periodRendered_ += frames;
}

void OutputMixer::TakeMidi(uint32_t frames, MidiPeriod* out) {
  // A playback taken away (stopped) ends the clock where this period begins.
  if (!player_.load(std::memory_order_acquire) && midi_.Running()) midi_.Stopped(0);
  midi_.Period(frames, out);
  // The next render starts a new period at offset 0.
  periodRendered_ = 0;
}

bool OutputMixer::BarBeatAt(uint64_t frame, BarBeat* out) {
  TStreamingBuffer* player = player_.load(std::memory_order_acquire);
  return player && player->BarBeatAt(frame, out);
}

void OutputMixer::OutputLost() {
  if (TStreamingBuffer* player = player_.load(std::memory_order_acquire)) player->Lost();
}

void OutputMixer::PlayTap() {
  // exchange returns the earlier flag: a tap that still sounds is not restarted, and only a silent
  // one bumps the request count.
  if (tapSounding_.exchange(true, std::memory_order_acq_rel)) return;
  tapRequests_.fetch_add(1, std::memory_order_release);
}

void OutputMixer::RenderTap(float* out, uint32_t frames) {
  // A count that differs from the last one seen restarts the voice at sample 0; several requests
  // between two periods restart it once.
  if (const uint32_t requests = tapRequests_.load(std::memory_order_acquire); requests != tapSeen_) {
    tapSeen_ = requests;
    tapPosition_ = 0;
  }
  if (tapPosition_ >= kTapSamples) return;
  const ReadingPass pass(sounds_.Domain());
  const SoundSnapshot sound = sounds_.Samples(SoundSlot::Sound2, sounds_.OutputRate());
  const auto length = static_cast<uint32_t>(std::min<size_t>(sound->samples.size(), kTapSamples));
  // Example: length 1000, position 900, frames 256 gives n = 100; from position 1000 on nothing is
  // added, but the position still moves.
  const uint32_t n = tapPosition_ < length ? std::min(frames, length - tapPosition_) : 0;
  for (uint32_t i = 0; i < n; ++i) out[i] += sound->samples[tapPosition_ + i];
  // The voice lasts its full length even when the sound is shorter, as the
  // tap's own buffer did.
  tapPosition_ = std::min(kTapSamples, tapPosition_ + frames);
  // Cleared only after all kTapSamples, which lets PlayTap start the next tap.
  if (tapPosition_ >= kTapSamples) tapSounding_.store(false, std::memory_order_release);
}

}  // namespace corvane
