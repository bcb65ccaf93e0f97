#include "engine/midi_clock_in.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {
constexpr uint8_t kClock = 0xF8, kStart = 0xFA, kContinue = 0xFB, kStop = 0xFC, kSongPosition = 0xF2;
// A tempo that moves by more than this share of itself has changed; less
// is the clock's jitter.
constexpr double kTempoChange = 0.0025;
// The playback's tempo moves when the clocks' moves past this, to a
// hundredth: a steady clock's wanders by a hundredth or so, and every move
// places the playback anew.
constexpr double kTempoMargin = 0.025;
}  // namespace

void MidiClockIn::Received(uint64_t frame, const MidiMessage& m) {
  if (m.size == 0) return;
  switch (m.bytes[0]) {
    case kClock: Clock(frame); break;
    case kStart:
      position_ = 0;
      armed_ = true;
      break;
    case kContinue: armed_ = true; break;
    case kStop:
      if (playing_) position_ = static_cast<int64_t>(count_) - static_cast<int64_t>(songZero_);
      playing_ = armed_ = false;
      break;
    case kSongPosition:
      if (m.size < 3) break;
      // Sixteenths, six clocks each.
      position_ = int64_t{6} * ((m.bytes[2] & 0x7F) << 7 | (m.bytes[1] & 0x7F));
      if (playing_) songZero_ = static_cast<double>(count_) - static_cast<double>(position_);
      break;
    default: break;
  }
}

void MidiClockIn::Forget() {
  songZero_ -= static_cast<double>(count_);  // the song's count goes on from the next clock
  count_ = 0;
  steady_ = 0;
}

void MidiClockIn::Clock(uint64_t frame) {
  const uint32_t rate = rate_ > 0 ? rate_ : 48000;  // before the first period, a guess
  if (count_ > 0 && (frame < lastFrame_ || frame - lastFrame_ > rate)) Forget();  // a gap of over a second
  lastFrame_ = frame;
  frames_[count_ % kSteadyClocks] = frame;
  const uint64_t number = count_++;
  if (armed_) {
    // The first clock after Start or Continue is the song position's.
    songZero_ = static_cast<double>(number) - static_cast<double>(position_);
    startBeat_ = static_cast<double>(position_) / kClocksPerBeat;
    startsAnywhere_ = true;
    playing_ = true;
    armed_ = deaf_ = false;
  }
  if (count_ == 1) {
    at_ = static_cast<double>(frame);
    number_ = 0;
    spacing_ = 60.0 * rate / (kClocksPerBeat * bpm_);
    return;
  }
  // The last 24 intervals say whether the tempo changed; while it holds,
  // the line runs through every clock since, up to kSteadyClocks.
  Fit(std::min<size_t>(count_, 25));
  const double recent = 60.0 * rate / (kClocksPerBeat * spacing_);
  if (steady_ >= 24 && std::fabs(recent - bpm_) > bpm_ * kTempoChange) steady_ = 24;
  steady_ = std::min(steady_ + 1, kSteadyClocks - 1);
  Fit(std::min<size_t>(count_, steady_ + 1));
  const double bpm = 60.0 * rate / (kClocksPerBeat * spacing_);
  if (std::isfinite(bpm) && bpm >= 1 && bpm <= 1000 && std::fabs(bpm - bpm_) > kTempoMargin) {
    bpm_ = std::round(bpm * 100) / 100;
    shownBpm_.store(bpm_, std::memory_order_relaxed);
  }
}

void MidiClockIn::Fit(size_t points) {
  // Frames on clock numbers: the numbers are exact, the frames jitter.
  // Frames are taken from the last clock's, so that doubles keep them exact.
  const double last = static_cast<double>(count_ - 1);
  double sumX = 0, sumY = 0;
  for (size_t i = 0; i < points; ++i) {
    const uint64_t n = count_ - 1 - i;
    sumX += -static_cast<double>(i);
    sumY += -static_cast<double>(lastFrame_ - frames_[n % kSteadyClocks]);
  }
  const double meanX = sumX / points, meanY = sumY / points;
  double sxy = 0, sxx = 0;
  for (size_t i = 0; i < points; ++i) {
    const uint64_t n = count_ - 1 - i;
    const double x = -static_cast<double>(i) - meanX;
    const double y = -static_cast<double>(lastFrame_ - frames_[n % kSteadyClocks]) - meanY;
    sxy += x * y;
    sxx += x * x;
  }
  if (sxx <= 0 || sxy <= 0) return;
  spacing_ = sxy / sxx;
  number_ = last + meanX;
  at_ = static_cast<double>(lastFrame_) + meanY;
}

double MidiClockIn::BeatAt(double frame) const {
  return (number_ + (frame - at_) / spacing_ - songZero_) / kClocksPerBeat;
}

SessionMoment MidiClockIn::Capture(uint64_t frame, int64_t heardNs, uint32_t rate, double /*quantum*/) {
  if (rate != rate_) {
    if (rate_ != 0) Forget();  // frames of another rate
    rate_ = rate;
  }
  captured_ = frame;
  receiving_.store(count_ > 0 && (frame < lastFrame_ || frame - lastFrame_ <= rate_), std::memory_order_relaxed);
  SessionMoment m;
  m.heardNs = heardNs;
  m.bpm = bpm_;
  m.beat = count_ > 0 ? BeatAt(static_cast<double>(frame)) : 0;
  m.playing = playing_ && !deaf_;
  m.startBeat = startBeat_;
  m.startsAnywhere = startsAnywhere_;
  return m;
}

SessionMoment MidiClockIn::Start(double quantum) {
  deaf_ = false;
  if (playing_) {
    // Joining a song that plays: at its next boundary.
    startBeat_ = count_ > 0 ? BeatAt(static_cast<double>(captured_)) : 0;
    startsAnywhere_ = false;
  }
  return Capture(captured_, 0, rate_, quantum);
}

void MidiClockIn::Stop() { deaf_ = true; }

}  // namespace corvane
