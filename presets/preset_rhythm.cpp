/*
 * Converts between a preset's five texts and the engine's rhythm: tempo and divisor texts are
 * parsed strictly, a meter text is laid out by MeterFromText, and the current settings are written
 * back as texts. RhythmOfPreset refuses a preset only for a bad divisor or an unreadable meter; an
 * unreadable tempo just stays absent.
 */
#include "presets/preset_rhythm.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/engine_limits.h"
#include "engine/engine_settings.h"
#include "engine/meter.h"

namespace corvane {

std::optional<double> ParsePresetTempo(std::string_view text, std::string_view localeDecimalPoint) {
  std::string number(text);
  // A file written in any locale: "97.5" and "97,5" alike, and the user's own.
  for (std::string_view point : {localeDecimalPoint, std::string_view(",")}) {
    // A '.' separator needs no change, and an empty locale separator is skipped.
    if (point.empty() || point == ".") continue;
    // Only the first separator is replaced, and only when no '.' is present: "97,5" becomes
    // "97.5", while "1,2,3" becomes "1.2,3" and then fails because parsing stops before the end.
    if (const size_t at = number.find(point); at != std::string::npos && number.find('.') == std::string::npos)
      number.replace(at, point.size(), ".");
  }
  double value = 0;
  const char* end = number.data() + number.size();
  // Fixed format refuses exponents such as "1e2"; from_chars accepts no leading '+' or spaces, and
  // isfinite below rejects "inf" and "nan".
  const auto [stop, err] = std::from_chars(number.data(), end, value, std::chars_format::fixed);
  if (number.empty() || err != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatPresetTempo(double bpm) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", bpm);  // the C locale's '.', whatever the user's
  return text;
}

std::optional<long long> ParsePresetDivisor(std::string_view text) {
  long long value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // One leading '+' is skipped because from_chars refuses it; a lone "+" leaves begin equal to end
  // and fails.
  if (!text.empty() && text.front() == '+') ++begin;
  const auto [stop, err] = std::from_chars(begin, end, value);
  // A value beyond long long fails through err, so huge divisors read as no number rather than
  // wrapping.
  if (begin == end || err != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string NoMeterMessage(std::string_view meter) {
  return "\"" + std::string(meter) +
         "\" is not a meter. Write it with X (accent), x (beat) and _ (rest), or as a formula such as 3+2 or 5/2.";
}

std::optional<PresetRhythm> RhythmOfPreset(const Preset& preset, std::string_view localeDecimalPoint, std::string* why) {
  const std::optional<long long> divisor = ParsePresetDivisor(preset.beatdiv);
  if (!divisor) {
    if (why) *why = "'" + preset.beatdiv + "' is not a valid integer value";
    return std::nullopt;
  }
  PresetRhythm rhythm;
  rhythm.tempo = ParsePresetTempo(preset.tempo, localeDecimalPoint);
  // The divisor is clamped before the meter is laid out, and a meter layout then replaces it with
  // its own.
  rhythm.beatDivisor = ClampDivisor(*divisor);
  // An empty meter skips the layout, leaving rhythm.meter absent so that the current meter stays.
  if (!preset.meter.empty()) {
    const std::optional<MeterLayout> layout = MeterFromText(preset.meter, rhythm.beatDivisor);
    if (!layout) {
      if (why) *why = NoMeterMessage(preset.meter);
      return std::nullopt;
    }
    rhythm.meter = layout->Meter;
    rhythm.beatDivisor = layout->BeatDivisor;
  }
  // The subbeats text is copied unchecked, also when empty.
  rhythm.subbeats = preset.submeter;
  return rhythm;
}

Preset PresetOfRhythm(std::string name, const EngineSettings& s) {
  return {std::move(name), FormatPresetTempo(s.BPM), s.rhythm.Get().meter, s.rhythm.Get().subbeats, std::to_string(s.rhythm.Get().divisor)};
}

}  // namespace corvane
