/*
 * Holds one table row per rhythm command and answers every question about a command from that row.
 * InfoOf finds the row by a linear search. RhythmAfter copies the fields the row sets onto a
 * rhythm and leaves the rest, and ApplyRhythmCommand hands the result to the engine settings in
 * one call. IsChecked compares the current rhythm with the row, group by group. Beats rows set
 * only meter and divisor, subdivision rows set only the subbeat pattern, and style rows set all
 * three.
 */
#include "metronome/rhythm_commands.h"

#include <array>
#include <cmath>
#include <string>

#include "base/translatable.h"
#include "engine/engine_settings.h"

namespace corvane {

namespace {

using C = RhythmCommand;
using G = RhythmGroup;
// Short name for an absent field, so a row can say that its command leaves meter or subbeats
// alone.
constexpr std::nullopt_t none = std::nullopt;

// Rows are in menu order within each group. An empty caption marks a key-only command (Beats6 to
// Beats8, SubsOctuple). The divisor counts only where a meter is set and is 0 otherwise.
constexpr std::array kCommands{
    RhythmCommandInfo{C::Beats1, "actSetBeats1", G::Beats, "1", "x", 1, none},
    RhythmCommandInfo{C::Beats2, "actSetBeats2", G::Beats, "2", "Xx", 1, none},
    RhythmCommandInfo{C::Beats3, "actSetBeats3", G::Beats, "3", "Xxx", 1, none},
    RhythmCommandInfo{C::Beats4, "actSetBeats4", G::Beats, "4", "Xxxx", 1, none},
    RhythmCommandInfo{C::Beats3Plus2, "actSetBeats5", G::Beats, "3+2", "XxxXx", 1, none},
    RhythmCommandInfo{C::Beats5Over2, "mniN2d5", G::Beats, "5/2", "X_x_x", 2, none},
    RhythmCommandInfo{C::Beats7Over2, "mniN3d5", G::Beats, "7/2", "X_x_x_x", 2, none},
    RhythmCommandInfo{C::Beats6, "actSetBeats6", G::Beats, "", "Xxxxxx", 1, none},
    RhythmCommandInfo{C::Beats7, "actSetBeats7", G::Beats, "", "XxxxXxx", 1, none},
    RhythmCommandInfo{C::Beats8, "actSetBeats8", G::Beats, "", "Xxxxxxxx", 1, none},
    RhythmCommandInfo{C::SubsNone, "actSetSubsNone", G::Subdivisions, CORVANE_TRANSLATABLE("RhythmCommands", "None"), none, 0, ""},
    RhythmCommandInfo{C::SubsSingle, "actSetSubSingle", G::Subdivisions, CORVANE_TRANSLATABLE("RhythmCommands", "Single"), none, 0, "s"},
    RhythmCommandInfo{C::SubsDuple, "actSetSubsDuple", G::Subdivisions, CORVANE_TRANSLATABLE("RhythmCommands", "Duple"), none, 0, "ss"},
    RhythmCommandInfo{C::SubsTriple, "actSetSubsTriple", G::Subdivisions, CORVANE_TRANSLATABLE("RhythmCommands", "Triple"), none, 0, "sss"},
    RhythmCommandInfo{C::SubsQuadruple, "actSetSubsQuadruple", G::Subdivisions, CORVANE_TRANSLATABLE("RhythmCommands", "Quadruple"), none, 0, "ssss"},
    RhythmCommandInfo{C::SubsQuintuple, "actQuintuple", G::Subdivisions, CORVANE_TRANSLATABLE("RhythmCommands", "Quintuple"), none, 0, "sssss"},
    RhythmCommandInfo{C::SubsSextuple, "actSextuple", G::Subdivisions, CORVANE_TRANSLATABLE("RhythmCommands", "Sextuple"), none, 0, "ssssss"},
    RhythmCommandInfo{C::SubsSeptuple, "actSeptuple", G::Subdivisions, CORVANE_TRANSLATABLE("RhythmCommands", "Septuple"), none, 0, "sssssss"},
    RhythmCommandInfo{C::SubsShuffle, "actSetSubsShuffle", G::Subdivisions, CORVANE_TRANSLATABLE("RhythmCommands", "Triple 3th"), none, 0, "s_s"},
    RhythmCommandInfo{C::SubsQuad4th, "actSetSubsQuad4th", G::Subdivisions, CORVANE_TRANSLATABLE("RhythmCommands", "Quadruple 4th"), none, 0, "s__s"},
    RhythmCommandInfo{C::SubsOctuple, "actOctuple", G::Subdivisions, "", none, 0, "ssssssss"},
    RhythmCommandInfo{C::SonClave32, "mniSonclave32Click", G::LatinStyles, CORVANE_TRANSLATABLE("RhythmCommands", "Son clave 3-2 "), "x__x__x___x_x___", 2, ""},
    RhythmCommandInfo{C::SonClave23, "mniSonclave23Click", G::LatinStyles, CORVANE_TRANSLATABLE("RhythmCommands", "Son clave 2-3"), "__x_x___x__x__x_", 2, ""},
    RhythmCommandInfo{C::RumbaClave32, "mniRumbaclaveClick", G::LatinStyles, CORVANE_TRANSLATABLE("RhythmCommands", "Rumba clave 3-2"), "x__x___x__x_x___", 2, ""},
    RhythmCommandInfo{C::RumbaClave23, "mniRumbaclave23Click", G::LatinStyles, CORVANE_TRANSLATABLE("RhythmCommands", "Rumba clave 2-3"), "__x_x___x__x___x", 2, ""},
    RhythmCommandInfo{C::AfroClave68, "mniN68AfroclaveClick", G::LatinStyles, CORVANE_TRANSLATABLE("RhythmCommands", "6/8 Afro clave"), "x_x_x__x_x__", 3, ""},
    RhythmCommandInfo{C::Merengue, "mniMerengueClick", G::LatinStyles, CORVANE_TRANSLATABLE("RhythmCommands", "Merengue"), "X__x__x_", 2, ""},
    RhythmCommandInfo{C::BossaNovaClave, "mniBossaNovaclaveClick", G::LatinStyles, CORVANE_TRANSLATABLE("RhythmCommands", "Bossa Nova clave"), "x__x__x___x__x__", 2, ""},
    RhythmCommandInfo{C::Samba, "mniSambaClick", G::LatinStyles, CORVANE_TRANSLATABLE("RhythmCommands", "Samba"), "X__xx__x", 4, ""},
    RhythmCommandInfo{C::Tango, "mniTangoClick", G::LatinStyles, CORVANE_TRANSLATABLE("RhythmCommands", "Tango"), "X__xx_x_", 2, ""},
    RhythmCommandInfo{C::FlamencoSolea, "mniFlamencoSoleaClick", G::FlamencoStyles, CORVANE_TRANSLATABLE("RhythmCommands", "Sole\xC3\xA1"), "__X__X_X_X_X", 3, "sss"},
    RhythmCommandInfo{C::FlamencoSeguiriya, "mniFlamencoSeguiriyaClick", G::FlamencoStyles, CORVANE_TRANSLATABLE("RhythmCommands", "Seguiriya"), "X_X_X__X__X_", 3, "sss"},
};

}  // namespace

std::span<const RhythmCommandInfo> RhythmCommands() { return kCommands; }

// Linear search over the 32 rows; the first row whose command matches is returned.
const RhythmCommandInfo& InfoOf(RhythmCommand command) {
  for (const auto& info : kCommands)
    if (info.command == command) return info;
  return kCommands.front();  // unreachable: every enumerator has a row
}

// Takes the rhythm by value and returns the changed copy. Example: Beats4 on a rhythm with
// subbeats "sss" gives meter "Xxxx" and divisor 1, with subbeats still "sss"; Samba replaces all
// three, leaving subbeats empty.
Rhythm RhythmAfter(RhythmCommand command, Rhythm rhythm) {
  const RhythmCommandInfo& info = InfoOf(command);
  // Meter and divisor travel together: a row with a meter always brings its own divisor.
  if (info.meter) {
    rhythm.meter = std::string(*info.meter);
    rhythm.divisor = info.beatDivisor;
  }
  // An empty pattern is a value, not absence: SubsNone and most style rows clear the subdivisions
  // this way.
  if (info.subbeats) rhythm.subbeats = std::string(*info.subbeats);
  return rhythm;
}

// Reads the current rhythm, changes it and gives ApplyRhythm the whole result at once rather than
// field by field.
void ApplyRhythmCommand(RhythmCommand command, EngineSettings& settings) {
  settings.ApplyRhythm(RhythmAfter(command, settings.rhythm.Get()));
}

// Matches are exact string equality, so any rhythm that spells the same pattern counts as checked.
bool IsChecked(RhythmCommand command, std::string_view meter, int beatDivisor, std::string_view subbeats) {
  const RhythmCommandInfo& info = InfoOf(command);
  switch (info.group) {
    case RhythmGroup::Beats:
      // Every Beats row carries a meter; a 5/2 item needs divisor 2 as well as "X_x_x".
      return meter == *info.meter && beatDivisor == info.beatDivisor;
    case RhythmGroup::Subdivisions:
      // Every Subdivisions row carries a pattern, so SubsNone is checked whenever subbeats is
      // empty.
      return subbeats == *info.subbeats;
    default:
      // Style rows land here: they set a whole rhythm and show no checkmark.
      return false;
  }
}

// Not rounded, since doubling keeps the tempo's precision.
double DoubledTempo(double bpm) { return bpm * 2; }
// nearbyint in the default rounding mode sends halves to even: 121 gives 60 (from 60.5) and 123
// gives 62 (from 61.5).
double HalvedTempo(double bpm) { return std::nearbyint(bpm / 2); }

}  // namespace corvane
