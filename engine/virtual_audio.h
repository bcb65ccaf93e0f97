#pragma once
// A sound device that plays nothing and pulls only when told to: tests ask
// it for frames by hand and read back what a device would have been given.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio_output.h"
#include "engine/midi_out.h"

namespace corvane {

class VirtualAudioBackend;

class VirtualAudioDevice : public AudioDevice {
 public:
  VirtualAudioDevice(VirtualAudioBackend& owner, const OutputRequest& request);
  ~VirtualAudioDevice() override;

  // One period of the device, on the caller's thread: the source renders
  // `frames`, heard at heardNs (default: now plus the latency), and what
  // the left channel would play is appended to heard (if given). Nothing
  // is pulled before the device is activated.
  void Pull(uint32_t frames, std::vector<int16_t>* heard = nullptr, int64_t heardNs = -1);
  // The same for a device whose transport places the playback.
  void PullCycle(uint32_t frames, const TransportCycle& cycle, std::vector<int16_t>* heard = nullptr);
  // Where the playback stands at a frame, as a device that leads asks.
  bool BarBeatAt(uint64_t frame, BarBeat* out) { return source_.BarBeatAt(frame, out); }

  bool Active() const { return active_.load(std::memory_order_acquire); }
  bool SourceSounding() const { return source_.Sounding(); }
  const uint32_t requestedPeriod;
  std::atomic<uint32_t> latencyFrames{0};
  std::atomic<uint32_t> failActivate{0};  // a code: the device will not open
  std::atomic<int> activations{0};
  // StartSound calls whose `attach` made a silent source sound: a start or
  // a tap after silence must attach its sound there, where a device may
  // drop the silence it queued.
  std::atomic<int> soundsStartedAfterSilence{0};
  // Its transport (when the backend gives one): the mode set and the
  // requests to roll (+1) and stop (-1), last first.
  std::atomic<TransportMode> transportMode{TransportMode::Off};
  std::atomic<int> lastRollRequest{0};
  // A MIDI port: what each period sends, at frames counted from the first
  // period pulled (set before pulling; off, nothing is taken or kept).
  bool hasMidi = false;
  std::vector<std::pair<uint64_t, MidiMessage>> midi;
  // Its MIDI input: a message arriving at `frame` (on that count), given to
  // the source with the period that holds it; one already past arrives
  // with the next period, at its start.
  void Receive(uint64_t frame, const MidiMessage& m);

 private:
  Result DoActivate() override;
  void DoSynchronize() override { std::lock_guard lock(pulling_); }
  void DoStartSound(const std::function<void()>& attach) override;
  uint32_t DoPeriodFrames() const override { return requestedPeriod; }
  uint32_t DoLatencyFrames() const override { return latencyFrames.load(); }
  uint32_t DoSampleRate() const override;
  bool DoHasTransport() const override;
  Result DoSetTransportMode(TransportMode mode) override {
    transportMode = mode;
    return 0;
  }
  void DoRollTransport(bool roll) override { lastRollRequest = roll ? 1 : -1; }
  void PullWith(uint32_t frames, std::vector<int16_t>* heard, int64_t heardNs, const TransportCycle* cycle);

  VirtualAudioBackend& owner_;
  AudioSource& source_;
  std::mutex pulling_;  // held while the source renders
  std::atomic<bool> active_{false};
  std::vector<float> mix_;
  std::vector<int16_t> stereo_;
  MidiPeriod midiPeriod_, midiIn_;
  std::mutex receiving_;
  std::vector<std::pair<uint64_t, MidiMessage>> received_;  // in arrival order
  uint64_t pulledFrames_ = 0;
};

class VirtualAudioBackend : public AudioBackend {
 public:
  // The default device plus one further device per name.
  explicit VirtualAudioBackend(std::vector<std::string> deviceNames = {"Virtual Output"});

  // The device opened last, while it lives.
  VirtualAudioDevice* Device();
  std::string OpenedId() const;

  std::atomic<uint32_t> failEnumerate{0};
  std::atomic<uint32_t> failOpen{0};
  std::atomic<uint32_t> rate{44100};  // frames a second of its devices
  std::atomic<bool> transport{false};  // its devices have a transport

 private:
  Result DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) override;
  Result DoOpenDevice(const std::string& id, const OutputRequest& request, std::unique_ptr<AudioDevice>* device) override;

  friend class VirtualAudioDevice;
  std::vector<std::string> names_;
  mutable std::mutex mutex_;
  VirtualAudioDevice* device_ = nullptr;
  std::string openedId_;
};

}  // namespace corvane
