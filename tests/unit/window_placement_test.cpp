// Stored window places and counters held to what a screen or the tips file
// can hold, whatever a settings file says.
#include <gtest/gtest.h>

#include <climits>

#include "flasher/window_placement.h"
#include "auxiliary/tips.h"

namespace corvane {
namespace {

TEST(WindowPlacement, AStoredPlaceIsHeldToTheDesktop) {
  const Placement desktop{0, 0, 1920, 1080};
  struct Case {
    const char* what;
    int64_t left, top, width, height;
    Placement held;
  };
  const Case cases[] = {
      {"on the desktop: as stored", 100, 200, 338, 258, {100, 200, 338, 258}},
      {"the largest numbers", INT_MAX, INT_MAX, INT_MAX, INT_MAX, {1880, 1040, 1920, 1080}},
      {"the smallest numbers", INT_MIN, INT_MIN, INT_MIN, INT_MIN, {0, 0, 40, 40}},
      {"off to the left, on a screen long gone", -5000, 300, 300, 300, {-260, 300, 300, 300}},
      {"too small to see", 10, 10, 3, 0, {10, 10, 40, 40}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HoldOnDesktop(c.left, c.top, c.width, c.height, desktop, 40, 40), c.held) << c.what;
  // A desktop to the left of the primary screen.
  EXPECT_EQ(HoldOnDesktop(-1500, 10, 300, 300, {-1920, 0, 3840, 1080}, 40, 40), (Placement{-1500, 10, 300, 300}));
}

TEST(Tips, AStoredTipNumberIsHeldToTheTipsThereAre) {
  const std::string three = "one\n\ntwo\n\nthree\n";
  EXPECT_EQ(TipCount(three), 3);
  EXPECT_EQ(TipCount(""), 0);
  for (const auto& [stored, held] : {std::pair{2, 2}, {0, 1}, {INT_MIN, 1}, {INT_MAX, 3}, {4, 3}})
    EXPECT_EQ(HoldTipNumber(stored, TipCount(three)), held) << stored;
}

}  // namespace
}  // namespace corvane
