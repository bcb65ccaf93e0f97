/*
 * Maps tempo and volume to knob positions and back, linearly over the travel, which is the track
 * length less the knob's. For the tempo track the travel is 198 − 30 = 168. With limits 40..208,
 * tempo 120 puts the left edge at 80/168·168 + 63 = 143, and TempoAtKnobLeft(143) gives 120 back.
 */
#include "metronome/slider_geometry.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

int TempoKnobLeft(double bpm, double minBpm, double maxBpm, const Track& t) {
  const int travel = t.width - t.knobWidth;
  const double span = maxBpm - minBpm;
  const double raw = span > 0 ? (bpm - minBpm) / span * travel + t.left : t.left;
  // Clamp before converting: a tempo far outside the limits must not overflow.
  return RoundEven(std::clamp(raw, double(t.left), double(t.left + travel)));
}

double TempoAtKnobLeft(int x, double minBpm, double maxBpm, const Track& t) {
  const int travel = t.width - t.knobWidth;
  return RoundEven(double(x - t.left) * (maxBpm - minBpm) / travel) + minBpm;
}

double TempoAtTrackClick(int x, double minBpm, double maxBpm, const Track& t) {
  return TempoAtKnobLeft(x - t.knobWidth / 2, minBpm, maxBpm, t);
}

int ClampVolume(int volume) { return std::clamp(volume, kMinVolume, 0); }

int VolumeKnobTop(int volume, const Track& t) {
  // Volume 0 sits at the top and −3000 at the bottom: −3000 gives 1·(44 − 11) + 141 = 174.
  return RoundEven(double(volume) / kMinVolume * (t.height - t.knobHeight) + t.top);
}

int VolumeAtKnobTop(int y, const Track& t) {
  return RoundEven(double(y - t.top) * kMinVolume / (t.height - t.knobHeight));
}

int VolumeAtTrackClick(int y, const Track& t) { return VolumeAtKnobTop(y - t.knobHeight / 2, t); }

}  // namespace corvane
