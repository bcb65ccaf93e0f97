/*
 * Tests the practice tools in four groups: TrainerTempo's stepping, the text forms of a ramp and a
 * gap, the round trip of practice settings through a SettingsStore, and offline renders. Each
 * render reseeds the random generator with kSeed. Expected replays the same dither draws from the
 * same seed to place every cell independently of the renderer, and CheckAgainst compares those
 * cells with the rendered events and samples. Subbeat events are left out of that comparison. The
 * last test sums a PracticeLog session into minutes and a tempo range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/offline_render.h"
#include "engine/practice.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/engine_settings.h"
#include "settings/settings_store.h"
#include "metronome/practice_log.h"
#include "unit/constant_sound.h"

namespace corvane {
namespace {

// TrainerTempo(t, k) is the tempo after k steps, stepping toward the target and never past it.
// With restart set, the step after the target begins again at the start (100, 104, 108, then 100).
// Without it, the target holds. A zero step, or a start equal to the target, keeps the start
// tempo.
TEST(TrainerTempo, StepsTowardTheTargetThenHoldsOrStartsOver) {
  struct Case {
    double start, target, step;
    bool restart;
    std::vector<double> tempos;  // after 0, 1, 2, ... steps
  };
  const Case cases[] = {
      {80, 92, 4, false, {80, 84, 88, 92, 92, 92}},
      {80, 90, 4, false, {80, 84, 88, 90, 90}},          // the last step is shorter
      {100, 108, 4, true, {100, 104, 108, 100, 104, 108, 100}},
      {120, 110, -4, false, {120, 116, 112, 110, 110}},  // down, whatever the step's sign
      {120, 110, 4, true, {120, 116, 112, 110, 120}},
      {90, 90, 4, false, {90, 90}},
      {90, 120, 0, false, {90, 90}},
  };
  for (const Case& c : cases) {
    // The members are given in order. As ParseRamp's results below show, the fifth is the step
    // interval ("every") and the sixth says whether that interval is counted in seconds rather
    // than bars.
    TempoTrainer t{true, c.start, c.target, c.step, 4, false, c.restart};
    for (uint32_t k = 0; k < c.tempos.size(); ++k)
      EXPECT_DOUBLE_EQ(TrainerTempo(t, k), c.tempos[k]) << c.start << "->" << c.target << " step " << k;
  }
}

TEST(PracticeParse, RampAndGapForms) {
  // "start:target:step/every" with a trailing 's' for seconds; a negative step is stored as its
  // magnitude, so -2.5 becomes 2.5.
  auto ramp = ParseRamp("80:92:4/4");
  ASSERT_TRUE(ramp);
  EXPECT_EQ(*ramp, (TempoTrainer{true, 80, 92, 4, 4, false, false}));
  ramp = ParseRamp("120:96.5:-2.5/30s");
  ASSERT_TRUE(ramp);
  EXPECT_EQ(*ramp, (TempoTrainer{true, 120, 96.5, 2.5, 30, true, false}));
  // The rejected forms: missing or empty parts, "every" of 0 or 1000, a start of 0, a target of
  // 1000, a step of 0 or 101, trailing or missing characters after '/', and a space.
  for (const char* bad : {"", "80:92:4", "80:92/4", "80:92:4/0", "80:92:4/1000", "0:92:4/4", "80:1000:4/4",
                          "80:92:0/4", "80:92:101/4", "80:92:4/4x", "80:92:4/s", "a:92:4/4", "80::4/4", "80:92:4/ 4"})
    EXPECT_FALSE(ParseRamp(bad)) << bad;

  // "play:mute" bar counts; zero on either side, 100, a third part, a sign, or a missing number
  // all fail.
  EXPECT_EQ(ParseGap("3:1"), (std::pair<int, int>{3, 1}));
  for (const char* bad : {"", "3", "0:1", "1:0", "100:1", "3:1:2", "-1:2", "3:"}) EXPECT_FALSE(ParseGap(bad)) << bad;
}

// Every field differs from its default, so the equality check after loading catches any field the
// save or the load skips.
TEST(PracticeSettingsFile, RoundTripsAndHoldsHandEditedValues) {
  PracticeSettings p;
  p.trainer = {true, 96.5, 132, 2.5, 30, true, true};
  p.gapOn = true;
  p.gapPlay = 3;
  p.gapMute = 1;
  p.muteChance = 0.25;
  p.countInBars = 2;
  p.showMuted = false;
  SettingsStore store{std::filesystem::path()};
  SavePracticeSettings(p, store);
  EXPECT_EQ(LoadPracticeSettings(store), p);

  SettingsStore edited{std::filesystem::path()};
  // A registry-export text with hand-edited values. After loading, each of these values comes back
  // as the expectations below say rather than as written: defaults for the non-finite doubles, and
  // adjusted whole numbers for the rest.
  ASSERT_TRUE(SettingsStore::Parse(
      "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Corvane Software\\Metronome]\r\n"
      "\"TrainerTarget\"=hex:00,00,00,00,00,00,f8,7f\r\n\"TrainerStep\"=hex:00,00,00,00,00,00,f0,ff\r\n"
      "\"TrainerEvery\"=dword:ffffffff\r\n\"GapPlay\"=dword:00000000\r\n\"MuteChance\"=dword:00000200\r\n"
      "\"CountInBars\"=dword:00000009\r\n",
      edited));
  const PracticeSettings held = LoadPracticeSettings(edited);
  EXPECT_EQ(held.trainer.target, kDefaultTempo);  // not a number
  EXPECT_EQ(held.trainer.step, TempoTrainer{}.step);     // not finite: the default
  EXPECT_EQ(held.trainer.every, 1);
  EXPECT_EQ(held.gapPlay, 1);
  EXPECT_EQ(held.muteChance, 1.0);
  EXPECT_EQ(held.countInBars, 2);
}

// ---- Renders checked against the arithmetic ---------------------------------

using testing::Constant;

// This value is shared by Render's RandSeed and Expected's dither, so the expected silent samples
// line up with the rendered ones only while both start from it.
constexpr uint32_t kSeed = 424242;

// The three sounds have distinct constant values (1000, 500, 100), and every volume ratio is 1. A
// sample's value therefore tells which sounds started there, and overlapping sounds simply add:
// 500 + 1000 + 100.
RenderInputs Inputs(double bpm, const char* meter, const char* subbeats, PracticeSettings practice) {
  RenderInputs in;
  in.BPM = bpm;
  in.Meter = std::make_shared<const std::string>(meter);
  in.Subbeats = std::make_shared<const std::string>(subbeats);
  in.Sound1 = Constant(1000, 100);
  in.Sound2 = Constant(500, 100);
  in.Bell = Constant(100, 3000);
  in.BellOnFirst = false;
  in.VolRatioDownbeat = in.VolRatioBeat = in.VolRatioSubbeat = in.VolRatioBell = 1;
  in.Practice = std::make_shared<const PracticeSettings>(practice);
  return in;
}

struct Rendered {
  std::vector<int16_t> samples;
  std::vector<BeatEvent> events;
};

// Reseeding here makes two renders of the same inputs draw identical random numbers whatever their
// block size. The block callback appends every block and returns true so rendering goes on to
// total.
Rendered Render(const RenderInputs& in, uint64_t total, uint32_t block = 4096) {
  RandSeed(kSeed);
  OfflineRender render([&in] { return in; });
  Rendered r;
  RenderOffline(render, total, block, [&](std::span<const int16_t> b) {
    r.samples.insert(r.samples.end(), b.begin(), b.end());
    return true;
  });
  r.events = render.Events();
  return r;
}

// One cell as the arithmetic places it: its notification's sample, whether
// the dither made its first sample silent, and how it is heard.
struct ExpectedCell {
  // The sample at which the cell's notification is reported, before any dither sample.
  uint64_t at;
  bool ditherSample;
  // NotificationCode of the 1-based cell index and its symbol, with the practice flags ORed in.
  uint32_t code;
};

// Cells of a one-symbol-per-beat meter (divisor 1) whose bars play at the
// given tempos: a beat of 2,646,000 / BPM samples, cut to a whole number,
// plus one silent sample at a cell's start whenever the dither draws below
// the fraction. flags(bar, cell) gives each cell's practice flags.
std::vector<ExpectedCell> Expected(const std::string& meter, const std::vector<double>& barTempos,
                                   const std::function<uint32_t(size_t, int)>& flags) {
  // Example at 131 BPM: x = 2646000 / 131 = 20198.47…, so whole is 20198. Each cell after the
  // first is 20198 samples long, or 20199 when the draw is at most about 0.47.
  std::vector<ExpectedCell> cells;
  uint32_t dither = kSeed;
  uint64_t at = 0;
  for (size_t bar = 0; bar < barTempos.size(); ++bar) {
    const long double x = 2646000.0L / barTempos[bar];
    const auto whole = static_cast<uint32_t>(x);
    for (int c = 1; c <= static_cast<int>(meter.size()); ++c) {
      const bool first = cells.empty();
      // The && skips the draw for the very first cell, so no number is drawn for it and the draws
      // stay in step with the renderer's.
      const bool silent = !first && (x - whole) >= NextRandom(dither);
      const uint32_t f = flags(bar, c);
      // During a count-in the cell is an accent whatever the meter says there.
      const unsigned char symbol = (f & kCountInFlag) ? 'X' : static_cast<unsigned char>(meter[c - 1]);
      cells.push_back({at, silent, NotificationCode(c, symbol) | f});
      // The extra silent sample lengthens this cell, so every later cell moves one sample later.
      at += whole + (silent ? 1 : 0);
    }
  }
  return cells;
}

// Subbeat events are dropped so that the k-th event is the k-th cell. A heard cell's onset must
// hold its sound's value, and the sample before a dithered onset must be silent. A muted cell must
// be silent right up to the next cell, which holds because each click lasts only 100 samples.
void CheckAgainst(const Rendered& r, const std::vector<ExpectedCell>& cells, uint64_t end) {
  std::vector<BeatEvent> cellEvents;
  for (const BeatEvent& e : r.events)
    if (DecodeNotification(e.code).symbol != 's') cellEvents.push_back(e);
  // Events beyond the expected cells may exist; only the first cells.size() are compared.
  ASSERT_GE(cellEvents.size(), cells.size());
  for (size_t k = 0; k < cells.size(); ++k) {
    const ExpectedCell& c = cells[k];
    ASSERT_EQ(cellEvents[k], (BeatEvent{c.at, c.code})) << "cell " << k;
    const uint64_t onset = c.at + (c.ditherSample ? 1 : 0);
    const uint64_t next = k + 1 < cells.size() ? cells[k + 1].at : end;
    const bool heard = !(c.code & kMutedBeatFlag);
    const unsigned char symbol = DecodeNotification(c.code).symbol;  // 'X' throughout a count-in
    // Any symbol other than 'X' or 'x', such as '_', is expected to be silent at its onset.
    const int16_t sound = symbol == 'X' ? 1000 : symbol == 'x' ? 500 : 0;
    if (heard) {
      ASSERT_EQ(r.samples[onset], sound) << "cell " << k;
      if (c.ditherSample) {
        ASSERT_EQ(r.samples[c.at], 0) << "cell " << k;
      }
    } else {
      for (uint64_t i = c.at; i < next; ++i) ASSERT_EQ(r.samples[i], 0) << "muted cell " << k << " sample " << i;
    }
  }
}

// Expands runs of (tempo, bar count), e.g. {{80, 2}, {84, 1}} gives 80, 80, 84.
std::vector<double> Bars(std::initializer_list<std::pair<double, int>> runs) {
  std::vector<double> bars;
  for (auto [bpm, count] : runs) bars.insert(bars.end(), static_cast<size_t>(count), bpm);
  return bars;
}

const auto kNoFlags = [](size_t, int) { return 0u; };

TEST(PracticeRender, OnsetsFallWhereTheArithmeticPutsThem) {
  PracticeSettings ramp;
  ramp.trainer = {true, 80, 92, 4, 4, false, false};
  PracticeSettings restart;
  restart.trainer = {true, 100, 108, 4, 1, false, true};
  PracticeSettings down;
  down.trainer = {true, 120, 110, 4, 2, false, false};
  PracticeSettings seconds;  // bars of 2 s at 120: the first step is due at the bar that starts at 4 s
  seconds.trainer = {true, 120, 140, 4, 3, true, false};
  PracticeSettings gap;
  gap.gapOn = true;
  gap.gapPlay = 2;
  gap.gapMute = 1;
  PracticeSettings countIn;
  countIn.countInBars = 2;
  PracticeSettings all = ramp;  // count-in at the start tempo, then the ramp and the gap counted from the pattern
  all.countInBars = 1;
  all.gapOn = true;
  all.gapPlay = 3;
  all.gapMute = 1;

  // Gap 2:1 plays two bars and mutes the third: bars 2, 5 and 8 of the nine.
  const auto gapFlags = [](size_t bar, int) { return bar % 3 == 2 ? kMutedBeatFlag : 0u; };
  const auto countInFlags = [](size_t bar, int) { return bar < 2 ? kCountInFlag : 0u; };
  // Bar 0 is the count-in. The 3:1 gap counts pattern bars from bar 1, so bars 4, 8 and 12 are
  // muted. The ramp's first 4 bars at 80 follow the count-in bar, giving the five bars at 80.
  const auto allFlags = [](size_t bar, int) {
    return bar == 0 ? kCountInFlag : (bar - 1) % 4 == 3 ? kMutedBeatFlag : 0u;
  };
  struct Case {
    const char* name;
    PracticeSettings practice;
    const char* meter;
    std::vector<double> bars;
    std::function<uint32_t(size_t, int)> flags;
  };
  const Case cases[] = {
      {"80 to 92, +4 every 4 bars", ramp, "Xxxx", Bars({{80, 4}, {84, 4}, {88, 4}, {92, 4}}), kNoFlags},
      {"100 to 108 every bar, starting over", restart, "Xxx", Bars({{100, 1}, {104, 1}, {108, 1}, {100, 1}, {104, 1}}),
       kNoFlags},
      {"120 down to 110 every 2 bars", down, "Xx", Bars({{120, 2}, {116, 2}, {112, 2}, {110, 3}}), kNoFlags},
      {"every 3 seconds", seconds, "Xxxx", Bars({{120, 2}, {124, 2}, {128, 2}}), kNoFlags},
      {"gap 2:1", gap, "Xxx_x", Bars({{131, 9}}), gapFlags},
      {"count-in 2 bars", countIn, "X_x", Bars({{97, 5}}), countInFlags},
      {"count-in, ramp and gap", all, "Xxxx", Bars({{80, 5}, {84, 4}, {88, 4}}), allFlags},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cells = Expected(c.meter, c.bars, c.flags);
    // The start of the cell that would follow the last one. It bounds the silence check of a muted
    // last cell and the render length. Every tempo here is whole, so the cast loses nothing.
    const uint64_t end = cells.back().at + 2646000 / static_cast<uint64_t>(c.bars.back());
    // Any block size gives the same: tempo changes fall inside blocks.
    for (uint32_t block : {4096u, 777u}) {
      // The rhythm's own tempo is that of the first bar; a trainer replaces it.
      const Rendered r = Render(Inputs(c.bars.front(), c.meter, "", c.practice), end, block);
      CheckAgainst(r, cells, end);
    }
  }
}

// 2646000 / 100 = 26460 exactly, so no dither sample shifts any cell. The count-in bar uses three
// beats, and the render lasts nine beats in all.
TEST(PracticeRender, CountInHasNoSubbeatsOrBellAndTheTrainerWaitsForIt) {
  PracticeSettings p;
  p.countInBars = 1;
  p.trainer = {true, 100, 110, 5, 1, false, false};
  RenderInputs in = Inputs(150, "Xxx", "ss", p);
  in.BellOnFirst = true;
  in.Meter = std::make_shared<const std::string>("xxX");  // a later accent: the bell rings from each bar
  const Rendered r = Render(in, 26460 * 9);
  // Bar 1 (count-in) at 100: three accents, nothing between them.
  for (uint64_t i = 0; i < 3 * 26460; ++i) {
    // Only each accent's 100-sample click may sound; any subbeat or bell would put non-zero
    // samples between the clicks.
    const bool clickOnset = i % 26460 < 100;
    ASSERT_EQ(r.samples[i], clickOnset ? 1000 : 0) << i;
  }
  // Then the pattern at 100 with its bell and subbeats; the first step to 105
  // comes after one pattern bar.
  EXPECT_EQ(r.samples[3 * 26460], 500 + 1000 + 100);  // plain click, subbeat and bell
  std::vector<uint32_t> codes;
  for (const BeatEvent& e : r.events) codes.push_back(e.code);
  // codes[1] and codes[2] are the other count-in cells, so no subbeat event came between count-in
  // cells. codes[4] is the first pattern cell's subbeat.
  EXPECT_EQ(codes[0], NotificationCode(1, 'X') | kCountInFlag);
  EXPECT_EQ(codes[3], NotificationCode(1, 'x'));
  EXPECT_EQ(codes[4], NotificationCode(1, 's'));
}

// 2646000 / 130 is about 20354, so the render covers roughly 400 beats. Block sizes 4096 and 1000
// must give identical samples. Timing and codes must match the unmuted render except for the muted
// flag.
TEST(PracticeRender, RandomMuteRepeatsWithTheSeedAndKeepsTheTiming) {
  PracticeSettings p;
  p.muteChance = 0.5;
  const RenderInputs muted = Inputs(130, "Xxxx", "ss", p);
  const RenderInputs plain = Inputs(130, "Xxxx", "ss", PracticeSettings{});
  const uint64_t total = 20354ull * 400;
  const Rendered a = Render(muted, total), b = Render(muted, total, 1000), ref = Render(plain, total);
  EXPECT_EQ(a.samples, b.samples);
  ASSERT_EQ(a.events.size(), ref.events.size());
  size_t mutedCells = 0, cells = 0;
  for (size_t k = 0; k < a.events.size(); ++k) {
    ASSERT_EQ(a.events[k].sample, ref.events[k].sample);
    ASSERT_EQ(a.events[k].code & ~kMutedBeatFlag, ref.events[k].code);
    if (DecodeNotification(a.events[k].code).symbol == 's') continue;
    ++cells;
    mutedCells += (a.events[k].code & kMutedBeatFlag) != 0;
  }
  EXPECT_NEAR(static_cast<double>(mutedCells) / static_cast<double>(cells), 0.5, 0.1);
  // A muted beat's subbeats are muted with it.
  for (size_t k = 0; k + 1 < a.events.size(); ++k)
    if (DecodeNotification(a.events[k].code).symbol != 's') {
      // With subbeats "ss", the event after a cell is its first subbeat, which must carry the same
      // muted flag.
      EXPECT_EQ(a.events[k].code & kMutedBeatFlag, a.events[k + 1].code & kMutedBeatFlag) << k;
    }
}

// The trainer's 100 replaces the rhythm's 60, so a beat lasts 26460 samples and the step to 105
// comes at 26460. The next step would fall at 26460 + 25200 = 51660, after the third block ends at
// 30000. The edit to 90 is announced at the start of the fourth block, and 30000 + 29400 lies
// beyond its end.
TEST(PracticeRender, TrainerTempoIsAnnouncedAtTheStartEachStepAndEachChange) {
  struct Tempos : RenderListener {
    void BeatNotification(uint32_t, uint32_t) override {}
    void FadeoutEnded() override {}
    // Offsets arrive relative to the block, so the running block start is added to give absolute
    // samples.
    void TempoChanged(uint32_t at, double bpm) override { heard.emplace_back(block + at, bpm); }
    uint64_t block = 0;
    std::vector<std::pair<uint64_t, double>> heard;
  } listener;
  PracticeSettings p;
  p.trainer = {true, 100, 110, 5, 1, false, false};
  RenderInputs in = Inputs(60, "X", "", p);  // one-beat bars: a step every beat
  RenderPosition position;
  std::vector<int16_t> out(10000);
  RandSeed(kSeed);
  // listener.block advances after each call, so it is already 30000 for the call after the loop.
  for (int b = 0; b < 3; ++b, listener.block += out.size()) MixBlock(position, in, out.data(), 10000, &listener, false);
  p.trainer.target = p.trainer.start = 90;  // changed while playing: heard from the next block
  in.Practice = std::make_shared<const PracticeSettings>(p);
  MixBlock(position, in, out.data(), 10000, &listener, false);
  const std::vector<std::pair<uint64_t, double>> expected = {{0, 100}, {26460, 105}, {30000, 90}};
  EXPECT_EQ(listener.heard, expected);
}

// A PracticeSettings with every tool off must render the same samples and events as no practice
// settings at all. At 131.7 BPM the beats are fractional, so the dither is exercised too.
TEST(PracticeRender, ToolsOffPlayExactlyAsWithout) {
  PracticeSettings off;
  off.showMuted = false;  // changes only what is shown
  RenderInputs none = Inputs(131.7, "XxX_x", "s_s", off);
  none.Practice = nullptr;
  const uint64_t total = 44100 * 20;
  const Rendered a = Render(Inputs(131.7, "XxX_x", "s_s", off), total), b = Render(none, total);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_EQ(a.events, b.events);
}

TEST(PracticeLogTest, SumsUpTheSession) {
  PracticeLog log;
  // Times are in milliseconds. The sessions are 10 minutes and 14 min 40 s, 1,480,000 ms in all,
  // reported as 25 minutes.
  log.Started(0, 96);
  log.TempoPlayed(104);
  log.Stopped(10 * 60000);
  EXPECT_FALSE(log.Playing());
  // Ignored because the log is stopped, so 200 does not become the fastest tempo.
  log.TempoPlayed(200);  // stopped: not played
  log.Started(20 * 60000, 120);
  log.Stopped(35 * 60000 - 20000);
  EXPECT_TRUE(log.WorthALine());
  EXPECT_EQ(MinutesPlayed(log), 25);
  EXPECT_EQ(log.SlowestBpm(), 96);
  EXPECT_EQ(log.FastestBpm(), 120);

  PracticeLog one;
  one.Started(0, 92.5);
  // 59,999 ms is not enough for a line, but one more session bringing the total to 60,000 ms is.
  one.Stopped(59999);
  EXPECT_FALSE(one.WorthALine());
  one.Started(100000, 92.5);
  one.Stopped(100001);
  EXPECT_TRUE(one.WorthALine());
  EXPECT_EQ(MinutesPlayed(one), 1);
  EXPECT_EQ(one.SlowestBpm(), 92.5);
  EXPECT_EQ(one.FastestBpm(), 92.5);
}

}  // namespace
}  // namespace corvane
