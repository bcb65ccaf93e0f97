/*
 * Turns a key and its modifiers into a result. Most keys give a KeyCommand carrying a step and a
 * limit check. The digit row and Grave give a RhythmCommand. Unmapped keys, or keys with the wrong
 * modifiers, give monostate.
 */
#include "metronome/key_commands.h"

namespace corvane {

namespace {

using R = RhythmCommand;

// Digits 1..8: plain gives a meter, modified gives a subdivision; 3 and 4
// only with Ctrl alone or Alt alone.
KeyResult DigitCommand(int digit, Modifiers m) {
  // Indexed by digit - 1, so digit 5 gives the 3+2 meter.
  static constexpr R beats[] = {R::Beats1, R::Beats2, R::Beats3, R::Beats4,
                                R::Beats3Plus2, R::Beats6, R::Beats7, R::Beats8};
  // Any modifier at all turns a digit into a subdivision.
  if (m.None()) return beats[digit - 1];
  switch (digit) {
    case 1: return R::SubsSingle;
    case 2: return R::SubsDuple;
    // Digits 3 and 4 with Shift, or with Ctrl and Alt together, do nothing.
    case 3:
      if (m.CtrlAlone()) return R::SubsTriple;
      if (m.AltAlone()) return R::SubsShuffle;
      return {};
    case 4:
      if (m.CtrlAlone()) return R::SubsQuadruple;
      if (m.AltAlone()) return R::SubsQuad4th;
      return {};
    case 5: return R::SubsQuintuple;
    case 6: return R::SubsSextuple;
    case 7: return R::SubsSeptuple;
    case 8: return R::SubsOctuple;
    default: return {};
  }
}

}  // namespace

KeyResult KeyCommandFor(Key key, Modifiers m) {
  switch (key) {
    case Key::Enter:
    // Modifiers are ignored here and for most keys below.
    case Key::T: return KeyCommand{KeyAction::TapPress};
    case Key::Space: return KeyCommand{KeyAction::StartStop};
    // Page keys step 8 within the tempo limits; the arrows step without limits, 1 or, with Ctrl,
    // 8.
    case Key::PageUp: return KeyCommand{KeyAction::TempoStep, 8, true};
    case Key::PageDown: return KeyCommand{KeyAction::TempoStep, -8, true};
    case Key::Right: return KeyCommand{KeyAction::TempoStep, m.ctrl ? 8.0 : 1.0, false};
    case Key::Left: return KeyCommand{KeyAction::TempoStep, m.ctrl ? -8.0 : -1.0, false};
    // Volume steps by 100, or by 500 with Ctrl; checkLimits stays false.
    case Key::Up: return KeyCommand{KeyAction::VolumeStep, m.ctrl ? 500.0 : 100.0};
    case Key::Down: return KeyCommand{KeyAction::VolumeStep, m.ctrl ? -500.0 : -100.0};
    case Key::Digit0:
    case Key::Grave: return R::SubsNone;
    case Key::Digit1: case Key::Digit2: case Key::Digit3: case Key::Digit4:
    case Key::Digit5: case Key::Digit6: case Key::Digit7: case Key::Digit8:
      // Relies on Digit0..Digit8 being consecutive in Key: Digit3 gives 3. Digit9 falls to the
      // default and does nothing.
      return DigitCommand(static_cast<int>(key) - static_cast<int>(Key::Digit0), m);
    // Shift moves B and N from songs to the song's sections.
    case Key::B: return KeyCommand{m.shift ? KeyAction::SectionStep : KeyAction::SongStep, -1};
    case Key::N: return KeyCommand{m.shift ? KeyAction::SectionStep : KeyAction::SongStep, 1};
    case Key::S: return KeyCommand{KeyAction::Songs};
    case Key::D: return KeyCommand{KeyAction::Diary};
    case Key::E: return KeyCommand{KeyAction::Export};
    case Key::L: return KeyCommand{KeyAction::Link};
    case Key::M: return KeyCommand{KeyAction::MeterEditor};
    case Key::O: return KeyCommand{KeyAction::Options};
    case Key::P: return KeyCommand{KeyAction::Practice};
    case Key::Equals:
      // Only Shift alone, as used to type '+', doubles the tempo.
      if (m.ShiftAlone()) return KeyCommand{KeyAction::DoubleTempo};
      return {};
    case Key::Minus:
      if (m.ShiftAlone()) return KeyCommand{KeyAction::HalfTempo};
      return {};
    default: return {};
  }
}

}  // namespace corvane
