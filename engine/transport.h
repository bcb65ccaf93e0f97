#pragma once
// A transport that places the playback (JACK's): what a device that has one
// says about the period it asks for, and the bar and beat a playback is at,
// which a device that leads the transport publishes.
#include <cstdint>

namespace corvane {

enum class TransportMode {
  Off,     // the playback starts and stops by itself
  Follow,  // it starts, stops and is placed with the transport
  Lead,    // the same, and its bars, beats and tempo are the transport's
};

// The transport at the first frame of a period.
struct TransportCycle {
  bool rolling = false;
  uint64_t frame = 0;  // the transport's frame: 0 is bar 1, beat 1 unless bars are given
  // Bars and beats from the transport's timebase master, when there is one
  // (and we are not it): bar starts fall on its bar starts, at its tempo.
  bool bars = false;
  int32_t bar = 1, beat = 1;  // 1-based
  double tick = 0, ticksPerBeat = 1920, beatsPerBar = 4, beatType = 4, bpm = 120;
  // A master whose bars are read off a clock rather than counted (a
  // network session's): how far ours may lie from its bar before the
  // playback is placed again, and whether its tempo is held within the
  // user's tempo limits.
  uint32_t slackFrames = 0;
  bool withinLimits = false;
};

// Where a playback placed by a transport stands at a frame.
struct BarBeat {
  int32_t bar = 1, beat = 1;  // 1-based
  double tick = 0;            // of kTicksPerBeat
  double beatsPerBar = 4, beatType = 4, bpm = 120;
  static constexpr double kTicksPerBeat = 1920;
};

}  // namespace corvane
