#pragma once
// When the frames a device is handed will be heard. A pulled device calls
// when it has room for a period, and then holds at most its latency ahead
// of the call; the call itself may come late (its thread was not scheduled
// at once), and at a start or after an underrun the device plays what it is
// handed at once. The clock keeps one line, frame n heard at origin + n / rate,
// between two bounds: no later than a paced call's time plus the latency (a
// call that came on time pins it; a late one does not move it, nor do the
// calls that fill the device at a start, when it may take more), and never
// earlier than the calls themselves (nothing is heard before it is handed),
// so that a start and an underrun place it at once. Both bounds give way
// slowly: a sound server whose latency grows after a start, and a device
// whose clock runs slower or faster than ours, are followed.
#include <cstdint>

namespace corvane {

class OutputClock {
 public:
  // How fast either bound gives way, as a part of the time handed: a sound
  // card's clock differs from ours by well under 0.1 %, but PulseAudio's
  // latency grows by about 20 ms in the first second of a stream.
  static constexpr double kGivesWay = 0.02;

  explicit OutputClock(uint32_t sampleRate) : rate_(sampleRate) {}

  // The device starts again, empty (it was opened again).
  void Restart() { started_ = false; }

  // A call at nowNs (steady clock) that hands the next `frames` frames to a
  // device holding at most latencyFrames ahead of it: when the first of
  // them is heard. Without a buffer (latency 0), when the call is made.
  int64_t Handed(int64_t nowNs, uint32_t frames, uint32_t latencyFrames);

 private:
  int64_t NsFor(uint64_t frames) const { return static_cast<int64_t>(frames * 1000000000ull / rate_); }

  const uint32_t rate_;
  bool started_ = false;
  int64_t origin_ = 0;   // when frame 0 is heard
  int64_t floor_ = 0;    // the earliest origin that the calls so far allow
  uint64_t handed_ = 0;  // frames handed since the start
  int64_t lastCallNs_ = 0;
  uint32_t lastFrames_ = 0;
};

}  // namespace corvane
