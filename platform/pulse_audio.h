#pragma once
// The audio output layer over PulseAudio's own client library, which also
// speaks to PipeWire's PulseAudio service. The server keeps a long buffer
// (a stalled machine does not make it run dry) and asks for it in few
// large steps (few wake-ups, for us and for it); a sound that starts after
// silence drops the silence queued, so that the long buffer does not delay
// it. The stream reports its own latency, from which each period's heard
// time is read. Opened when something plays, released after a few idle
// seconds, as every device here.
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/idle_device.h"

namespace corvane {

// What the server is asked for with a device period: its buffer, at least
// kPulseMinBufferMs, and the step in which it asks for more, a quarter of
// it or the period, whichever is longer.
inline constexpr uint32_t kPulseMinBufferMs = 200;
struct PulseBuffer {
  uint32_t bufferFrames, requestFrames;
};
PulseBuffer PulseBufferFor(uint32_t periodFrames);

class PulseAudioBackend : public AudioBackend {
 public:
  // Connects to the user's sound server, never starting one: null when
  // none answers.
  static std::unique_ptr<PulseAudioBackend> Connect(
      std::chrono::milliseconds idleClose = IdleReleasingDevice::kIdleClose);
  ~PulseAudioBackend() override;

  const DeviceCounts& Counts() const { return *counts_; }

  struct Connection;

 private:
  PulseAudioBackend(std::shared_ptr<Connection> connection, std::chrono::milliseconds idleClose);

  Result DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) override;
  Result DoOpenDevice(const std::string& id, const OutputRequest& request, std::unique_ptr<AudioDevice>* device) override;

  std::shared_ptr<Connection> connection_;
  std::chrono::milliseconds idleClose_;
  std::shared_ptr<DeviceCounts> counts_ = std::make_shared<DeviceCounts>();
};

}  // namespace corvane
