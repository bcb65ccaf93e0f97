#pragma once
// The audio output layer over SDL2: every buffer of a device is mixed in
// SDL's audio callback into one stereo, signed 16-bit, 44,100 Hz stream. The
// device is opened when something plays and released after a few idle
// seconds, so that a stopped metronome costs neither us nor the sound server.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio_output.h"

namespace corvane {

// One hand-over of a looping buffer to the device: how many of its frames
// had been handed before since it began to play, and when (steady clock).
struct Handover {
  uint64_t frames;
  int64_t ns;
};

// Measurements switch this on (CORVANE_TRACE_HANDOVER=1 at start): the audio
// callback notes every hand-over of a looping buffer, up to a fixed number,
// without allocating.
std::vector<Handover> TakeHandoverTrace();

// How often the devices of a back end were opened and closed.
struct SdlDeviceCounts {
  std::atomic<int> opens{0}, closes{0};
};

// Before any thread starts: asks the PulseAudio client library (also that of
// PipeWire's PulseAudio service) for a server buffer of this many
// milliseconds, unless the user set PULSE_LATENCY_MSEC. SDL2 would ask for
// one period only, which underruns on a busy machine and keeps the server
// awake. Measured through a null sink at 120 BPM with 4096-frame periods
// (server wake-ups a second): 200 ms 120, 250 ms 106, 300 ms 89, 400 ms 73.
// A longer buffer delays a tempo change or a stop by as much again, and the
// beat display's estimate of it (the buffer less one period) drifts from
// what is heard: +26 ms at 250 ms, -1 ms at 200 ms. The period (below) is
// what varies with the buffer size factor.
inline constexpr int kPulseLatencyMs = 200;
void PrepareAudioEnvironment();

class SdlAudioBackend : public AudioBackend {
 public:
  static constexpr std::chrono::milliseconds kIdleClose{3000};

  explicit SdlAudioBackend(std::chrono::milliseconds idleClose = kIdleClose);
  ~SdlAudioBackend() override;

  const SdlDeviceCounts& DeviceCounts() const { return *counts_; }


  // Frames per SDL callback at most; smaller for small ring buffers, so that
  // two periods never exceed half the ring. Measured here through PulseAudio
  // (120 BPM, alternating 20 s runs): 2048 frames cost the server 2.1-4.5 %
  // of a core, 4096 frames 0.9-1.9 %; others saw 256 or fewer glitch under
  // load. The play cursor is interpolated between callbacks, so the long
  // period does not make beats jump.
  static constexpr int kPeriodFrames = 4096;

 private:
  Result DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) override;
  Result DoOpenDevice(const std::string& id, std::unique_ptr<AudioDevice>* device) override;

  bool initialised_ = false;
  std::chrono::milliseconds idleClose_;
  std::shared_ptr<SdlDeviceCounts> counts_ = std::make_shared<SdlDeviceCounts>();
};

}  // namespace corvane
