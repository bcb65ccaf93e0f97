#pragma once
// What the sound devices of every back end share: the device is opened
// when something plays and released a few seconds after the last sound, on
// a thread of its own, so that a stopped metronome costs neither us nor the
// sound server; and the audio thread asks for real-time scheduling.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio_output.h"

namespace corvane {

// How often the devices of a back end were opened and closed.
struct DeviceCounts {
  std::atomic<int> opens{0}, closes{0};
};

int64_t SteadyNowNs();

class IdleReleasingDevice : public AudioDevice {
 public:
  static constexpr std::chrono::milliseconds kIdleClose{3000};

 protected:
  IdleReleasingDevice(const AudioSource& source, std::chrono::milliseconds idleClose,
                      std::shared_ptr<DeviceCounts> counts);
  ~IdleReleasingDevice() override;
  // The derived destructor calls this first: the releasing thread ends and
  // the device is closed while the derived object still exists.
  void EndReleasing();

  // From the audio thread, once after each opening: real-time scheduling,
  // or a note of why not, which the releasing thread says once.
  void RequestRealtimeOnce();
  void ResetRealtimeRequest() { realtimeAsked_ = false; }

  // Guards opening and closing; the derived class's hooks run under it.
  std::mutex mutex_;

 private:
  virtual bool IsOpenLocked() const = 0;
  virtual Result OpenLocked() = 0;
  virtual void CloseLocked() = 0;
  // Whether the device was lost while open (its server went away): it is
  // then opened again while something should sound, or closed (which ends
  // the loss) when nothing does.
  virtual bool LostLocked() const { return false; }

  Result DoActivate() final;
  void CloseWhenIdle();

  const AudioSource& source_;
  const std::chrono::milliseconds idleClose_;
  const std::shared_ptr<DeviceCounts> counts_;
  std::condition_variable changed_;
  bool realtimeAsked_ = false;  // the audio thread's, since the device opened
  std::atomic<int> realtimeRefused_{0};
  bool realtimeReported_ = false;
  bool lossReported_ = false;
  std::chrono::steady_clock::time_point lastActive_ = std::chrono::steady_clock::now();
  bool quitting_ = false;
  std::thread closer_;
};

}  // namespace corvane
