#pragma once
// The network session through Ableton Link: joins when built, leaves when
// destroyed. Nothing is sent on the network before one is built.
#include <memory>

#include "engine/session_timeline.h"

namespace corvane {

// A session member at our tempo, with start and stop shared or not.
std::unique_ptr<SessionTimeline> JoinLinkSession(double bpm, bool shareStartStop);

}  // namespace corvane
