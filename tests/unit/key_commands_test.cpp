// The keyboard table, keys by their place on any layout, and wheel notches.
#include <gtest/gtest.h>

#include "metronome/key_commands.h"
#include "metronome/key_positions.h"
#include "metronome/wheel_notches.h"

namespace corvane {
namespace {

using R = RhythmCommand;
using A = KeyAction;

// Modifiers read {shift, ctrl, alt}, the order in which the failure message below prints them.
constexpr Modifiers kNone{}, kShift{true, false, false}, kCtrl{false, true, false}, kAlt{false, false, true};
constexpr Modifiers kCtrlAlt{false, true, true}, kCtrlShift{true, true, false}, kAll{true, true, true};

// Flattens a KeyResult to text so that cases compare and print alike. A KeyCommand shows its
// action, step and limit flag; anything else, such as a default KeyResult, reads nothing.
std::string Describe(const KeyResult& r) {
  if (const auto* c = std::get_if<RhythmCommand>(&r)) return "rhythm " + std::to_string(static_cast<int>(*c));
  if (const auto* k = std::get_if<KeyCommand>(&r))
    return "action " + std::to_string(static_cast<int>(k->action)) + " step " + std::to_string(k->step) +
           (k->checkLimits ? " limits" : "");
  return "nothing";
}

// Digits 1 to 8 with no modifier set the beats, and 9 does nothing. With a modifier a digit sets
// subbeats, but only for the modifiers its rows list, so 3 with Shift does nothing. = and - act
// only with Shift alone.
TEST(KeyTable, EveryRowAndTheCombinationsThatDoNothing) {
  struct Case {
    Key key;
    Modifiers mods;
    KeyResult expected;
  };
  // A default KeyResult is the no-command answer, used where a key and its modifiers map to
  // nothing.
  const KeyResult nothing;
  // PageUp and PageDown step the tempo by 8 with limits checked. Left and Right step by 1, or by 8
  // whenever Ctrl is held, with no limit check. Up and Down change the volume by 100, or by 500
  // with Ctrl.
  const Case cases[] = {
      {Key::Enter, kCtrlAlt, KeyCommand{A::TapPress}},
      {Key::T, kShift, KeyCommand{A::TapPress}},
      {Key::Space, kAll, KeyCommand{A::StartStop}},
      {Key::PageUp, kCtrl, KeyCommand{A::TempoStep, 8, true}},
      {Key::PageDown, kNone, KeyCommand{A::TempoStep, -8, true}},
      {Key::Right, kNone, KeyCommand{A::TempoStep, 1, false}},
      {Key::Right, kCtrlShift, KeyCommand{A::TempoStep, 8, false}},  // Ctrl held counts
      {Key::Left, kShift, KeyCommand{A::TempoStep, -1, false}},
      {Key::Left, kCtrlAlt, KeyCommand{A::TempoStep, -8, false}},
      {Key::Up, kNone, KeyCommand{A::VolumeStep, 100}},
      {Key::Up, kCtrl, KeyCommand{A::VolumeStep, 500}},
      {Key::Down, kAlt, KeyCommand{A::VolumeStep, -100}},
      {Key::Down, kCtrlShift, KeyCommand{A::VolumeStep, -500}},
      {Key::Digit0, kCtrl, R::SubsNone},
      {Key::Grave, kShift, R::SubsNone},
      {Key::Digit1, kNone, R::Beats1},
      {Key::Digit1, kShift, R::SubsSingle},
      {Key::Digit1, kCtrl, R::SubsSingle},
      {Key::Digit2, kAlt, R::SubsDuple},
      {Key::Digit2, kNone, R::Beats2},
      {Key::Digit3, kNone, R::Beats3},
      {Key::Digit3, kCtrl, R::SubsTriple},
      {Key::Digit3, kAlt, R::SubsShuffle},
      {Key::Digit3, kShift, nothing},
      {Key::Digit3, kCtrlAlt, nothing},
      {Key::Digit4, kNone, R::Beats4},
      {Key::Digit4, kCtrl, R::SubsQuadruple},
      {Key::Digit4, kAlt, R::SubsQuad4th},
      {Key::Digit4, kCtrlAlt, nothing},
      {Key::Digit4, kShift, nothing},
      {Key::Digit5, kNone, R::Beats3Plus2},
      {Key::Digit5, kShift, R::SubsQuintuple},
      {Key::Digit6, kNone, R::Beats6},
      {Key::Digit6, kCtrl, R::SubsSextuple},
      {Key::Digit7, kNone, R::Beats7},
      {Key::Digit7, kAlt, R::SubsSeptuple},
      {Key::Digit8, kNone, R::Beats8},
      {Key::Digit8, kCtrlAlt, R::SubsOctuple},
      {Key::Digit9, kNone, nothing},
      {Key::Digit9, kCtrl, nothing},
      {Key::D, kAll, KeyCommand{A::Diary}},
      {Key::E, kNone, KeyCommand{A::Export}},
      {Key::M, kCtrl, KeyCommand{A::MeterEditor}},
      {Key::O, kShift, KeyCommand{A::Options}},
      {Key::P, kCtrl, KeyCommand{A::Practice}},
      {Key::L, kNone, KeyCommand{A::Link}},
      {Key::Equals, kShift, KeyCommand{A::DoubleTempo}},
      {Key::Equals, kNone, nothing},
      {Key::Equals, kCtrlShift, nothing},
      {Key::Minus, kShift, KeyCommand{A::HalfTempo}},
      {Key::Minus, kNone, nothing},
      {Key::Minus, kAll, nothing},
      {Key::Other, kNone, nothing},
  };
  // The message names the key by its enum number and gives each modifier flag.
  for (const Case& c : cases)
    EXPECT_EQ(Describe(KeyCommandFor(c.key, c.mods)), Describe(c.expected))
        << "key " << static_cast<int>(c.key) << " shift " << c.mods.shift << " ctrl " << c.mods.ctrl << " alt "
        << c.mods.alt;
}

// Digit-row keys are found by place whatever they type, and sign keys by the characters they give.
// The key left of 1 is found by place, and without a layout only places 20 and 21 are known.
TEST(KeyPositions, DigitsByPlaceAndSignsBySymbolOnEveryLayout) {
  struct Case {
    const char* what;
    KeyIdentity id;
    std::optional<Key> expected;
  };
  // Each identity gives a key code, whether a layout is known, and the characters the key types
  // without and with Shift, with 0 for a dead key or none.
  const Case cases[] = {
      {"US 1", {10, true, U'1', U'!'}, Key::Digit1},
      {"US 0", {19, true, U'0', U')'}, Key::Digit0},
      {"US grave", {49, true, U'`', U'~'}, Key::Grave},
      {"US minus", {20, true, U'-', U'_'}, Key::Minus},
      {"US equals", {21, true, U'=', U'+'}, Key::Equals},
      {"French & is 1", {10, true, U'&', U'1'}, Key::Digit1},
      {"French é is 2", {11, true, U'\u00e9', U'2'}, Key::Digit2},
      {"French - key is still 6", {15, true, U'-', U'6'}, Key::Digit6},
      {"French ) key is no sign", {20, true, U')', U'\u00b0'}, std::nullopt},
      {"French = + key", {21, true, U'=', U'+'}, Key::Equals},
      {"French ² left of 1", {49, true, U'\u00b2', 0}, Key::Grave},
      {"German ß key is no sign", {20, true, U'\u00df', U'?'}, std::nullopt},
      {"German dead accents are no sign", {21, true, 0, 0}, std::nullopt},
      {"German + * key", {35, true, U'+', U'*'}, Key::Equals},
      {"German - _ key", {61, true, U'-', U'_'}, Key::Minus},
      {"German dead circumflex left of 1", {49, true, 0, U'\u00b0'}, Key::Grave},
      {"letter", {40, true, U'd', U'D'}, std::nullopt},
      {"no layout: US places for the signs", {20, false, 0, 0}, Key::Minus},
      {"no layout: US places for the signs", {21, false, 0, 0}, Key::Equals},
      {"no layout: other keys say nothing", {35, false, 0, 0}, std::nullopt},
      {"no scan code", {0, true, U'1', U'!'}, std::nullopt},
  };
  // Code 0 finds nothing even when the characters look like a digit.
  for (const Case& c : cases) EXPECT_EQ(KeyByPosition(c.id), c.expected) << c.what;
}

// Deltas add up, each 120 makes one notch and the rest carries on. A delta against the stored
// direction drops the rest first, so 100, -30, -100 gives -130 and one notch back.
TEST(WheelNotches, SmallDeltasAddUpToWholeNotches) {
  struct Case {
    const char* what;
    std::vector<int> deltas;
    std::vector<int> notches;
  };
  // Eight 15s reach 120 on the eighth delta. 100 + 100 gives a notch with 80 left, and 80 + 100
  // gives another with 60 left.
  const Case cases[] = {
      {"classic wheel", {120, -120, 240}, {1, -1, 2}},
      {"a lone small turn", {119}, {0}},
      {"smooth scrolling", {15, 15, 15, 15, 15, 15, 15, 15, 15}, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"rest carried past a notch", {100, 100, 100}, {0, 1, 1}},
      {"turning back starts afresh", {100, -30, -100}, {0, 0, -1}},
  };
  // A new WheelNotches for each case keeps remainders from crossing between cases.
  for (const Case& c : cases) {
    WheelNotches wheel;
    std::vector<int> got;
    for (int d : c.deltas) got.push_back(wheel.Add(d));
    EXPECT_EQ(got, c.notches) << c.what;
  }
}

}  // namespace
}  // namespace corvane
