#pragma once
// The quick rhythm commands: ready-made meters, subdivisions and styles, and
// the menu's checkmark rules. Plain data over the engine settings.
#include <optional>
#include <span>
#include <string_view>

#include "engine/engine_settings.h"

namespace corvane {

struct EngineSettings;

enum class RhythmCommand {
  // beats
  Beats1, Beats2, Beats3, Beats4, Beats3Plus2,
  Beats5Over2, Beats7Over2, Beats6, Beats7, Beats8,
  // subdivisions
  SubsNone, SubsSingle, SubsDuple, SubsTriple, SubsQuadruple,
  SubsQuintuple, SubsSextuple, SubsSeptuple, SubsShuffle, SubsQuad4th, SubsOctuple,
  // styles
  SonClave32, SonClave23, RumbaClave32, RumbaClave23,
  AfroClave68, Merengue, BossaNovaClave, Samba, Tango,
  FlamencoSolea, FlamencoSeguiriya,
};

enum class RhythmGroup { Beats, Subdivisions, LatinStyles, FlamencoStyles };

struct RhythmCommandInfo {
  RhythmCommand command;
  std::string_view name;  // the menu action's object name
  RhythmGroup group;
  std::string_view menuCaption;  // empty: key only
  // What the command writes; a field it leaves alone is empty.
  std::optional<std::string_view> meter;
  int beatDivisor = 0;  // with meter
  std::optional<std::string_view> subbeats;
};

// Every command, each group in its menu order (key-only commands last).
std::span<const RhythmCommandInfo> RhythmCommands();
const RhythmCommandInfo& InfoOf(RhythmCommand command);

// Writes the command's fields into the settings (RhythmChanged is the caller's).
// The rhythm a command makes of the current one, and the command applied
// (published whole).
Rhythm RhythmAfter(RhythmCommand command, Rhythm rhythm);
void ApplyRhythmCommand(RhythmCommand command, EngineSettings& settings);

// The menu's checkmark for a command in the current rhythm: beats items when
// meter and divisor match, subdivision items when the pattern matches, style
// items never.
bool IsChecked(RhythmCommand command, std::string_view meter, int beatDivisor, std::string_view subbeats);

// Tempo commands: values handed to SetTempo without the limits.
double DoubledTempo(double bpm);
double HalvedTempo(double bpm);  // rounded, halves to even

}  // namespace corvane
