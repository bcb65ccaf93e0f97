#pragma once
// The audio output layer over SDL2: SDL's audio callback pulls each period
// from the source and hands it to the device as stereo, signed 16-bit,
// 44,100 Hz. The device is opened when something plays and released after
// a few idle seconds, so that a stopped metronome costs neither us nor the
// sound server.
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/idle_device.h"

namespace corvane {

// The sound server's buffer asked for with a period: SDL2 would ask
// PulseAudio (and PipeWire's PulseAudio service) for one period only, which
// underruns on a busy machine; this many periods leave one being played,
// one queued and one being rendered, and never less than the minimum, so
// that the smallest periods do not starve. What a callback renders is
// heard that buffer less one period later.
inline constexpr int kServerPeriods = 3;
inline constexpr int kMinServerLatencyMs = 60;
// Whole milliseconds, rounded down: the stream starts once that much is
// written (its prebuffer), and the first periods must reach it, or it
// waits a second for more.
int ServerLatencyMs(uint32_t periodFrames);

// Before any thread starts: notes whether the user chose the PulseAudio
// client's latency (PULSE_LATENCY_MSEC), which then stands; otherwise each
// device asks for kServerPeriods of its period when it opens.
void PrepareAudioEnvironment();

class SdlAudioBackend : public AudioBackend {
 public:
  explicit SdlAudioBackend(std::chrono::milliseconds idleClose = IdleReleasingDevice::kIdleClose);
  ~SdlAudioBackend() override;

  const DeviceCounts& Counts() const { return *counts_; }

 private:
  Result DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) override;
  Result DoOpenDevice(const std::string& id, const OutputRequest& request, std::unique_ptr<AudioDevice>* device) override;

  bool initialised_ = false;
  std::chrono::milliseconds idleClose_;
  std::shared_ptr<DeviceCounts> counts_ = std::make_shared<DeviceCounts>();
};

}  // namespace corvane
