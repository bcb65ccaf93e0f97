#pragma once
// Between presets and the running metronome: what applying a preset changes,
// and the preset "Save As..." makes of the current rhythm.
#include <optional>
#include <string>
#include <string_view>

#include "presets/preset_file.h"

namespace corvane {

struct EngineSettings;

// A preset's tempo: a finite number written with '.' or ',' ("97.5",
// "97,5") in every locale, or with the user's own decimal separator;
// nothing for any other text.
std::optional<double> ParsePresetTempo(std::string_view text, std::string_view localeDecimalPoint);
// As presets store it: a whole tempo without fraction ("120"), otherwise up
// to 15 significant digits, always with '.' ("97.5").
std::string FormatPresetTempo(double bpm);
// A preset's divisor: a whole number; nothing for any other text.
std::optional<long long> ParsePresetDivisor(std::string_view text);

struct PresetRhythm {
  std::optional<double> tempo;       // set with the limits off; absent: the tempo stays
  std::optional<std::string> meter;  // absent (empty in the preset): the meter stays
  std::string subbeats;              // always set, also when empty
  int beatDivisor = 1;               // held by ClampDivisor
};

// What applying the preset changes: a meter written as a formula is laid
// out and brings its divisor. Nothing at all, and in *why the message that
// says so, when its divisor is not a whole number or its meter is neither
// cells nor a formula (it would play silence).
std::optional<PresetRhythm> RhythmOfPreset(const Preset& preset, std::string_view localeDecimalPoint,
                                           std::string* why = nullptr);

// The message for a meter text that is neither cells nor a formula.
std::string NoMeterMessage(std::string_view meter);

// The current rhythm under a name, as "Save As..." stores it.
Preset PresetOfRhythm(std::string name, const EngineSettings& settings);

}  // namespace corvane
