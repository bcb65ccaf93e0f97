#include "engine/output_clock.h"

#include <algorithm>

namespace corvane {

int64_t OutputClock::Handed(int64_t nowNs, uint32_t frames, uint32_t latencyFrames) {
  if (!started_) {
    // A device starts empty and plays its first frames at once.
    started_ = true;
    handed_ = 0;
    origin_ = floor_ = nowNs;
  } else if (latencyFrames == 0) {
    origin_ = floor_ = nowNs - NsFor(handed_);
  } else {
    const int64_t before = NsFor(handed_);
    const auto givesWay = static_cast<int64_t>(static_cast<double>(NsFor(frames)) * kGivesWay);
    floor_ = std::max(nowNs - before, floor_ - givesWay);
    // A call right after the last one fills the device (at the start, or
    // after an underrun) rather than answering what it played: it may then
    // hold more than its latency, and the call bounds nothing.
    const bool paced = nowNs - lastCallNs_ >= NsFor(lastFrames_) / 2;
    const int64_t latest = paced ? nowNs + NsFor(latencyFrames) - before : origin_ + givesWay;
    origin_ = std::max(floor_, std::min(latest, origin_ + givesWay));
  }
  lastCallNs_ = nowNs;
  lastFrames_ = frames;
  const int64_t heard = origin_ + NsFor(handed_);
  handed_ += frames;
  return heard;
}

}  // namespace corvane
