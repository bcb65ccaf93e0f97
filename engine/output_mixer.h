#pragma once
// What the sound device pulls from: the playback, when one runs, and the
// tap sound as a one-shot voice. The user-interface thread attaches and
// detaches playbacks; the device's thread renders.
#include <atomic>
#include <cstdint>

#include "engine/audio_output.h"
#include "engine/midi_out.h"

namespace corvane {

class SoundBank;
class TStreamingBuffer;

class OutputMixer : public AudioSource {
 public:
  // The tap plays the start of Sound 2, at most this many samples.
  static constexpr uint32_t kTapSamples = 4096;

  explicit OutputMixer(SoundBank& sounds) : sounds_(sounds) {}

  void Render(float* out, uint32_t frames, int64_t heardNs) override;
  bool Sounding() const override;
  void OutputLost() override;
  void RenderCycle(float* out, uint32_t frames, int64_t heardNs, const TransportCycle& cycle) override;
  bool BarBeatAt(uint64_t frame, BarBeat* out) override;
  void TakeMidi(uint32_t frames, MidiPeriod* out) override;

  // What the playback sends as MIDI (a device with a MIDI port takes it).
  MidiOut& Midi() { return midi_; }
  // The playback rendered from the next period on (null: none). A player
  // replaced here may still be rendering until the device is synchronised.
  void SetPlayer(TStreamingBuffer* player) { player_.store(player, std::memory_order_release); }
  // The tap sounds from the next period on; a tap that still sounds plays on.
  void PlayTap();

 private:
  void RenderTap(float* out, uint32_t frames);

  SoundBank& sounds_;
  std::atomic<TStreamingBuffer*> player_{nullptr};
  std::atomic<uint32_t> tapRequests_{0};
  std::atomic<bool> tapSounding_{false};
  uint32_t tapSeen_ = 0;             // the device's thread alone
  uint32_t tapPosition_ = kTapSamples;  // the device's thread alone
  MidiOut midi_;
  uint32_t periodRendered_ = 0;  // frames of the device's period rendered so far
};

}  // namespace corvane
