// The system-wide inputs' rules: the start key's grab masks and the
// gamepad's change filter.
#include <gtest/gtest.h>

#include "metronome/system_input.h"

namespace corvane {
namespace {

TEST(HotKey, EachModifierChoiceGrabsWithAndWithoutTheLocks) {
  struct Case {
    int modifiers;
    std::vector<uint16_t> masks;  // base, +Caps Lock, +Num Lock, +both
  };
  for (const Case& c : {Case{1, {0x08, 0x0A, 0x18, 0x1A}},   // Alt (Mod1)
                        Case{2, {0x04, 0x06, 0x14, 0x16}},   // Ctrl
                        Case{3, {0x0C, 0x0E, 0x1C, 0x1E}},   // both
                        Case{0, {0x00, 0x02, 0x10, 0x12}}})  // Space alone
    EXPECT_EQ(HotKeyGrabMasks(c.modifiers), c.masks) << c.modifiers;
}

TEST(Gamepad, OnlyChangesAreReported) {
  struct Step {
    int16_t x, y;
    uint32_t buttons;
    std::optional<std::pair<int, int>> moved;
    bool pressed;
  };
  const std::optional<std::pair<int, int>> none;
  const Step steps[] = {
      {0, 0, 0, none, false},                                // the first reading: centred, nothing
      {32767, 0, 0, std::make_pair(65535, 32768), false},    // pushed right to the end
      {32767, 0, 0, none, false},                            // held there: one step only
      {32000, 0, 0, none, false},                            // a worn stick's end is still the end
      {16000, 0, 0, std::make_pair(48768, 32768), false},    // back between the ends
      {32767, 0, 0, std::make_pair(65535, 32768), false},    // and out again: another step
      {0, -32768, 0, std::make_pair(32768, 0), false},       // up
      {0, -32768, 0b01, none, true},                         // a button goes down
      {0, -32768, 0b01, none, false},                        // held
      {0, -32768, 0b11, none, true},                         // another one as well: one press a poll
      {0, -32768, 0b10, none, false},                        // one released
      {0, 32767, 0b00, std::make_pair(32768, 65535), false},  // down
  };
  GamepadFilter filter;
  int n = 0;
  for (const Step& s : steps) {
    const PadChanges changes = filter.Feed({s.x, s.y, s.buttons});
    EXPECT_EQ(changes.moved, s.moved) << "step " << n;
    EXPECT_EQ(changes.buttonPressed, s.pressed) << "step " << n;
    ++n;
  }
  GamepadFilter fresh;
  EXPECT_EQ(fresh.Feed({-32768, 0, 0b1}).moved, std::make_pair(0, 32768));  // captured at an end: one step
  EXPECT_FALSE(fresh.Feed({-32768, 0, 0b1}).buttonPressed);                 // a button held at capture is no press
}

}  // namespace
}  // namespace corvane
