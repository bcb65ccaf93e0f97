/*
 * Formats the display's elapsed time, matches a subdivision pattern to its picture, and converts a
 * tempo to audio frames per beat.
 */
#include "metronome/display_text.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace corvane {

std::string ElapsedText(std::chrono::steady_clock::duration elapsed) {
  using namespace std::chrono;
  long long seconds = duration_cast<std::chrono::seconds>(elapsed).count();
  // A negative duration shows as 0:00:00.
  if (seconds < 0) seconds = 0;
  char text[32];
  // Hours wrap at 24: 90061 seconds show 1:01:01.
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  return text;
}

int SubbeatPictureIndex(std::string_view subbeats) {
  static constexpr std::array<std::string_view, 7> kPatterns{"", "s", "ss", "sss", "ssss", "s_s", "s__s"};
  for (size_t i = 0; i < kPatterns.size(); ++i)
    if (subbeats == kPatterns[i]) return static_cast<int>(i);
  return -1;
}

long long FramesPerBeat(long long framesPerSecond, double bpm) {
  // 48000 frames per second at 120 bpm give 24000 frames a beat.
  return std::llround(std::nearbyint(double(framesPerSecond) * 60 / bpm));
}

}  // namespace corvane
