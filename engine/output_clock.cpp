#include "engine/output_clock.h"

#include <algorithm>

namespace corvane {

int64_t OutputClock::Handed(int64_t nowNs, uint32_t frames, uint32_t latencyFrames) {
  if (!started_) {
    // As late as the first call allows, until others say more.
    started_ = true;
    handed_ = 0;
    floor_ = nowNs;
    origin_ = nowNs + NsFor(latencyFrames);
  } else if (latencyFrames == 0) {
    origin_ = floor_ = nowNs - NsFor(handed_);
  } else {
    const int64_t before = NsFor(handed_);
    const auto givesWay = static_cast<int64_t>(static_cast<double>(NsFor(frames)) * kGivesWay);
    floor_ = std::max(nowNs - before, floor_ - givesWay);
    origin_ = std::max(floor_, std::min(nowNs + NsFor(latencyFrames) - before, origin_ + givesWay));
  }
  const int64_t heard = origin_ + NsFor(handed_);
  handed_ += frames;
  return heard;
}

}  // namespace corvane
