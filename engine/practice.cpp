/*
 * Holds the practice settings within their limits, moves the tempo trainer on bar by bar, turns
 * its step count into a tempo, and parses the command-line ramp and gap forms. Clamp pulls stored
 * values into range, while the parsers reject out-of-range text instead. TrainerTempo builds on
 * TrainerStepsToTarget.
 */
#include "engine/practice.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/engine_limits.h"

namespace corvane {

namespace {

// NaN and infinities are replaced before clamping, since every comparison with NaN is false.
double Finite(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

bool ParseNumber(std::string_view text, double& out) {
  // from_chars takes no '+', so it is dropped here; "+" alone then fails as empty.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be read: "12x" fails, as does a value that is not finite.
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool ParseCount(std::string_view text, int lo, int hi, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Empty text, trailing characters or a value outside lo..hi fail; a '+' is not accepted here.
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

}  // namespace

void PracticeSettings::Clamp() {
  using namespace practice_limits;
  trainer.start = ClampTempo(trainer.start);
  trainer.target = ClampTempo(trainer.target);
  // Only the step's size is kept; its direction comes from target minus start.
  trainer.step = std::clamp(std::fabs(Finite(trainer.step, TempoTrainer{}.step)), 0.0, kMaxStep);
  trainer.every = std::clamp(trainer.every, 1, kMaxEvery);
  gapPlay = std::clamp(gapPlay, 1, kMaxGapBars);
  gapMute = std::clamp(gapMute, 1, kMaxGapBars);
  muteChance = std::clamp(Finite(muteChance, 0), 0.0, 1.0);
  countInBars = std::clamp(countInBars, 0, kMaxCountIn);
}

void TrainerProgress::BarStarted(const TempoTrainer& t, uint32_t rate) {
  ++barsSinceStep;
  // In seconds, a step is due once every × rate samples have passed (10 s at 48000 is 480000),
  // checked only as a bar begins, so each step lands on a bar's start.
  const bool due = t.everySeconds ? samplesSinceStep >= static_cast<uint64_t>(t.every) * rate
                                  : barsSinceStep >= static_cast<uint32_t>(t.every);
  // A step zeroes both counters and keeps the count.
  if (due) *this = TrainerProgress{steps + 1, 0, 0};
}

uint32_t TrainerStepsToTarget(const TempoTrainer& t) {
  const double span = t.target - t.start;
  const double step = std::fabs(t.step);
  // !(step > 0) also turns away a NaN step.
  if (span == 0 || !(step > 0)) return 0;
  // The last step possibly shorter.
  return static_cast<uint32_t>(std::min(std::ceil(std::fabs(span) / step - 1e-9), 1e6));
}

double TrainerTempo(const TempoTrainer& t, uint32_t steps) {
  const double span = t.target - t.start;
  const double step = std::fabs(t.step);
  const uint32_t toTarget = TrainerStepsToTarget(t);
  if (toTarget == 0) return t.start;
  // With restart the count wraps over toTarget + 1 stretches, the target's own included; example:
  // toTarget 10, steps 13 gives 2, so start + 2 steps.
  if (steps > toTarget) steps = t.restart ? steps % (toTarget + 1) : toTarget;
  if (steps == toTarget) return t.target;
  // copysign points the step toward the target, so a falling ramp subtracts.
  return t.start + std::copysign(step, span) * steps;
}

std::optional<TempoTrainer> ParseRamp(const std::string& text) {
  // START:TARGET:STEP/EVERY, EVERY being bars or seconds with an "s".
  const size_t c1 = text.find(':'), c2 = text.find(':', c1 == std::string::npos ? c1 : c1 + 1),
               slash = text.find('/');
  // c2 is sought after c1, so text with one colon fails; slash < c2 rejects a '/' before the step.
  if (c1 == std::string::npos || c2 == std::string::npos || slash == std::string::npos || slash < c2) return std::nullopt;
  const std::string_view all(text);
  TempoTrainer t;
  t.on = true;
  std::string_view every = all.substr(slash + 1);
  // "4s" means every 4 seconds.
  if (!every.empty() && every.back() == 's') {
    t.everySeconds = true;
    every.remove_suffix(1);
  }
  if (!ParseNumber(all.substr(0, c1), t.start) || !ParseNumber(all.substr(c1 + 1, c2 - c1 - 1), t.target) ||
      !ParseNumber(all.substr(c2 + 1, slash - c2 - 1), t.step) ||
      !ParseCount(every, 1, practice_limits::kMaxEvery, t.every))
    return std::nullopt;
  t.step = std::fabs(t.step);
  // Values outside the limits fail rather than being clamped.
  if (t.start < kMinTempo || t.start > kMaxTempo || t.target < kMinTempo || t.target > kMaxTempo || t.step <= 0 ||
      t.step > practice_limits::kMaxStep)
    return std::nullopt;
  return t;
}

std::optional<std::pair<int, int>> ParseGap(const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  std::pair<int, int> gap;
  const std::string_view all(text);
  // "2:" or ":2" fails, an empty count failing.
  if (!ParseCount(all.substr(0, colon), 1, practice_limits::kMaxGapBars, gap.first) ||
      !ParseCount(all.substr(colon + 1), 1, practice_limits::kMaxGapBars, gap.second))
    return std::nullopt;
  return gap;
}

}  // namespace corvane
