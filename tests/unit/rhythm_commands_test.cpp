// The quick rhythm commands: what each writes and which menu items it checks.
#include <gtest/gtest.h>

#include <set>

#include "engine/engine_settings.h"
#include "metronome/rhythm_commands.h"

namespace corvane {
namespace {

using R = RhythmCommand;

// The menu items checked for a rhythm, by their captions.
std::vector<std::string> Checked(const EngineSettings& s) {
  // Captions come out in the order RhythmCommands() lists its rows, so each expected list in the
  // table below must follow that order too.
  std::vector<std::string> items;
  for (const RhythmCommandInfo& info : RhythmCommands())
    if (!info.menuCaption.empty() && IsChecked(info.command, s.rhythm.Get().meter, s.rhythm.Get().divisor, s.rhythm.Get().subbeats))
      items.emplace_back(info.menuCaption);
  return items;
}

// Every command is checked for all three fields, so the table also shows which fields a command
// leaves alone.
TEST(RhythmCommands, EachWritesItsFieldsAndChecksItsItems) {
  struct Case {
    R command;
    const char* meter;
    int divisor;
    const char* subbeats;
    std::vector<std::string> checked;
  };
  // Each starts from 7/4 with divisor 1 and the quintuple subdivision, a
  // rhythm that no row writes.
  const Case cases[] = {
      {R::Beats1, "x", 1, "sssss", {"1", "Quintuple"}},
      {R::Beats3Plus2, "XxxXx", 1, "sssss", {"3+2", "Quintuple"}},
      {R::Beats5Over2, "X_x_x", 2, "sssss", {"5/2", "Quintuple"}},
      {R::Beats7Over2, "X_x_x_x", 2, "sssss", {"7/2", "Quintuple"}},
      {R::Beats6, "Xxxxxx", 1, "sssss", {"Quintuple"}},
      {R::Beats8, "Xxxxxxxx", 1, "sssss", {"Quintuple"}},
      {R::SubsNone, "XxxxXxx", 1, "", {"None"}},
      {R::SubsShuffle, "XxxxXxx", 1, "s_s", {"Triple 3th"}},
      {R::SubsQuad4th, "XxxxXxx", 1, "s__s", {"Quadruple 4th"}},
      {R::SubsOctuple, "XxxxXxx", 1, "ssssssss", {}},
      {R::SonClave32, "x__x__x___x_x___", 2, "", {"None"}},
      {R::SonClave23, "__x_x___x__x__x_", 2, "", {"None"}},
      {R::RumbaClave32, "x__x___x__x_x___", 2, "", {"None"}},
      {R::RumbaClave23, "__x_x___x__x___x", 2, "", {"None"}},
      {R::AfroClave68, "x_x_x__x_x__", 3, "", {"None"}},
      {R::Merengue, "X__x__x_", 2, "", {"None"}},
      {R::BossaNovaClave, "x__x__x___x__x__", 2, "", {"None"}},
      {R::Samba, "X__xx__x", 4, "", {"None"}},
      {R::Tango, "X__xx_x_", 2, "", {"None"}},
      {R::FlamencoSolea, "__X__X_X_X_X", 3, "sss", {"Triple"}},
      {R::FlamencoSeguiriya, "X_X_X__X__X_", 3, "sss", {"Triple"}},
  };
  // Each case gets fresh settings, so no command sees what an earlier row wrote.
  for (const Case& c : cases) {
    EngineSettings s;
    s.SetMeter("XxxxXxx");
    s.SetSubbeats("sssss");
    // Meter rows such as Beats6 keep the subdivision "sssss", and subdivision rows keep the meter
    // "XxxxXxx". Beats6 and Beats8 check no meter item, and SubsOctuple checks nothing at all.
    ApplyRhythmCommand(c.command, s);
    // The row's name labels every failure, so a broken row can be found at once.
    const std::string name(InfoOf(c.command).name);
    EXPECT_EQ(s.rhythm.Get().meter, c.meter) << name;
    EXPECT_EQ(s.rhythm.Get().divisor, c.divisor) << name;
    EXPECT_EQ(s.rhythm.Get().subbeats, c.subbeats) << name;
    EXPECT_EQ(Checked(s), c.checked) << name;
  }
}

TEST(RhythmCommands, EveryCommandHasOneRowNamedAfterItsAction) {
  std::set<std::string_view> names;
  for (const RhythmCommandInfo& info : RhythmCommands()) {
    // InfoOf must hand back the very element stored in RhythmCommands(), compared by address, and
    // not an equal copy.
    EXPECT_EQ(&InfoOf(info.command), &info);
    EXPECT_TRUE(names.insert(info.name).second) << info.name;
  }
  // This relies on the enum values running from 0 to FlamencoSeguiriya without gaps, so that the
  // count of distinct names equals the count of commands.
  EXPECT_EQ(names.size(), static_cast<size_t>(R::FlamencoSeguiriya) + 1);
}

TEST(RhythmCommands, DoubleAndHalfTempo) {
  struct Case {
    double bpm, doubled, halved;
  };
  // Halves go to the even neighbour: 45 / 2 = 22.5 gives 22, 47 / 2 = 23.5 gives 24.
  for (const Case& c : {Case{120, 240, 60}, Case{45, 90, 22}, Case{47, 94, 24}, Case{1, 2, 0}, Case{99.5, 199, 50}}) {
    EXPECT_EQ(DoubledTempo(c.bpm), c.doubled) << c.bpm;
    EXPECT_EQ(HalvedTempo(c.bpm), c.halved) << c.bpm;
  }
}

}  // namespace
}  // namespace corvane
