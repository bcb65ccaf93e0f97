#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "engine/random.h"
#include "engine/offline_render.h"
#include "engine/renderer.h"
#include "unit/constant_sound.h"

namespace corvane {
namespace {

using testing::Constant;

// Renders through the offline render loop with fixed inputs, which a test
// may change between renders.
class Recorder {
 public:
  explicit Recorder(RenderInputs inputs) : in(std::move(inputs)), render([this] { return in; }) {}

  std::vector<int16_t> Render(uint64_t total, uint32_t block = 8192, bool fade = false) {
    std::vector<int16_t> out;
    out.reserve(total);
    render.SetFadeout(fade);
    RenderOffline(render, total, block, [&](std::span<const int16_t> b) {
      out.insert(out.end(), b.begin(), b.end());
      return true;
    });
    return out;
  }
  // The same when only the notifications matter: no samples kept.
  void Play(uint64_t total) {
    RenderOffline(render, total, 8192, [](std::span<const int16_t>) { return true; });
  }
  std::vector<uint64_t> CellStarts() const {
    std::vector<uint64_t> starts;
    for (const BeatEvent& e : render.Events())
      if (DecodeNotification(e.code).symbol != 's') starts.push_back(e.sample);
    return starts;
  }
  std::vector<uint64_t> SubbeatStarts() const {
    std::vector<uint64_t> starts;
    for (const BeatEvent& e : render.Events())
      if (DecodeNotification(e.code).symbol == 's') starts.push_back(e.sample);
    return starts;
  }
  const std::vector<BeatEvent>& Events() const { return render.Events(); }

  RenderInputs in;
  OfflineRender render;
};

RenderInputs Inputs(double bpm, const char* meter, int divisor = 1, const char* subbeats = "") {
  RenderInputs in;
  in.BPM = bpm;
  in.BeatDivisor = divisor;
  in.Meter = std::make_shared<const std::string>(meter);
  in.Subbeats = std::make_shared<const std::string>(subbeats);
  in.Sound1 = Constant(1000, 100);
  in.Sound2 = Constant(500, 100);
  in.Bell = Constant(100, 3000);
  in.VolRatioDownbeat = in.VolRatioBeat = in.VolRatioSubbeat = in.VolRatioBell = 1;
  return in;
}

std::vector<uint64_t> Gaps(const std::vector<uint64_t>& starts) {
  std::vector<uint64_t> gaps;
  for (size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[i - 1]);
  return gaps;
}

class Renderer : public ::testing::Test {
 protected:
  void SetUp() override { RandSeed(1234567); }
};

TEST_F(Renderer, At120BpmEveryBeatLasts22050Samples) {
  Recorder r(Inputs(120, "Xxxx"));
  auto out = r.Render(22050 * 9);
  ASSERT_EQ(r.CellStarts().size(), 9u);
  for (uint64_t gap : Gaps(r.CellStarts())) EXPECT_EQ(gap, 22050u);
  // Accent on cell 1, plain clicks on the others; the bell stays silent
  // because the meter has no later accent.
  EXPECT_EQ(out[0], 1000);
  EXPECT_EQ(out[99], 1000);
  EXPECT_EQ(out[100], 0);
  EXPECT_EQ(out[22050], 500);
  EXPECT_EQ(out[4 * 22050], 1000);
  EXPECT_EQ(r.Events()[0].code, NotificationCode(1, 'X'));  // the start
  EXPECT_EQ(r.Events()[1].code, NotificationCode(2, 'x'));
  EXPECT_EQ(r.Events()[4].code, NotificationCode(1, 'X'));
}

TEST_F(Renderer, At130BpmTheDitherKeepsTheExactMeanBeat) {
  Recorder r(Inputs(130, "x"));
  r.Play(20354ull * 20000);
  auto gaps = Gaps(r.CellStarts());
  ASSERT_GT(gaps.size(), 19000u);
  for (uint64_t g : gaps) ASSERT_TRUE(g == 20353 || g == 20354) << g;
  double mean = std::accumulate(gaps.begin(), gaps.end(), 0.0) / static_cast<double>(gaps.size());
  EXPECT_NEAR(mean, 2646000.0 / 130, 0.02);
}

TEST_F(Renderer, At117BpmDivisor3CellsLast7538Or7539Samples) {
  Recorder r(Inputs(117, "Xxx", 3));
  r.Play(7539ull * 30000);
  auto gaps = Gaps(r.CellStarts());
  ASSERT_GT(gaps.size(), 29000u);
  size_t longer = 0;
  for (uint64_t g : gaps) {
    ASSERT_TRUE(g == 7538 || g == 7539) << g;
    longer += g == 7539;
  }
  EXPECT_NEAR(static_cast<double>(longer) / static_cast<double>(gaps.size()), 0.3846, 0.02);
}

TEST_F(Renderer, CellLengthRoundsHalfToEven) {
  // 120 BPM with divisor 4: 22050 / 4 = 5512.5 gives 5512.
  Recorder r(Inputs(120, "xxxx", 4));
  r.Render(5512 * 12);
  ASSERT_EQ(r.CellStarts().size(), 12u);
  for (uint64_t g : Gaps(r.CellStarts())) EXPECT_EQ(g, 5512u);
}

TEST_F(Renderer, SubbeatsDivideEveryBeat) {
  struct Case {
    const char* subbeats;
    std::vector<uint64_t> offsets;
  };
  for (const Case& c : {Case{"sss", {0, 7350, 14700}}, Case{"s_s", {0, 14700}}, Case{"ss", {0, 11025}}}) {
    Recorder r(Inputs(120, "xx", 1, c.subbeats));
    auto out = r.Render(22050 * 4);
    std::vector<uint64_t> expected;
    for (uint64_t beat = 0; beat < 4; ++beat)
      for (uint64_t o : c.offsets) expected.push_back(beat * 22050 + o);
    EXPECT_EQ(r.SubbeatStarts(), expected) << c.subbeats;
    // A sounding subbeat plays Sound 1 at the subbeat gain on top of the click.
    EXPECT_EQ(out[0], 1500) << c.subbeats;
    EXPECT_EQ(out[c.offsets.back()], 1000) << c.subbeats;
  }
}

TEST_F(Renderer, BellSoundsOnlyInComplexMeters) {
  Recorder simple(Inputs(120, "Xxxx"));
  auto plain = simple.Render(22050 * 5);
  EXPECT_EQ(plain[200], 0);

  Recorder complex(Inputs(120, "XxxXx"));
  auto out = complex.Render(22050 * 6);
  EXPECT_EQ(out[0], 1100);          // accent plus bell
  EXPECT_EQ(out[200], 100);         // the bell rings on across the cell
  EXPECT_EQ(out[22050 * 3], 1000);  // second accent: no bell
  EXPECT_EQ(out[22050 * 5], 1100);  // next bar: the bell again

  RenderInputs off = Inputs(120, "XxxXx");
  off.BellOnFirst = false;
  Recorder noBell(off);
  EXPECT_EQ(noBell.Render(400)[200], 0);
}

TEST_F(Renderer, MixWithBeatAddsTheBeatSoundToAccents) {
  RenderInputs in = Inputs(120, "Xx");
  in.VolRatioBeat = 0.5;
  in.MixWithBeat = true;
  Recorder r(in);
  auto out = r.Render(22050 * 2);
  EXPECT_EQ(out[0], 1250);
  EXPECT_EQ(out[22050], 250);
}

TEST_F(Renderer, LoudSoundsSaturateAndHalvesRoundToEven) {
  RenderInputs in = Inputs(120, "XxxXx");
  in.Sound1 = Constant(30000, 10);
  in.MixWithBeat = true;
  in.Sound2 = Constant(30000, 10);
  in.Bell = Constant(30000, 10);
  Recorder loud(in);
  EXPECT_EQ(loud.Render(1)[0], 32767);
  in.Sound1 = in.Sound2 = in.Bell = Constant(-30000, 10);
  Recorder low(in);
  EXPECT_EQ(low.Render(1)[0], -32768);

  struct Case {
    int16_t sample;
    double gain;
    int16_t expected;
  };
  for (const Case& c : {Case{5, 0.5, 2}, Case{3, 0.5, 2}, Case{-5, 0.5, -2}, Case{-3, 0.5, -2}, Case{7, 0.5, 4}}) {
    RenderInputs half = Inputs(120, "X");
    half.Sound1 = Constant(c.sample, 1);
    half.VolRatioDownbeat = c.gain;
    Recorder r(half);
    EXPECT_EQ(r.Render(1)[0], c.expected) << c.sample;
  }
}

TEST_F(Renderer, FadeoutStopsAtTheEighteenthCell) {
  RenderInputs in = Inputs(600, "X_x");
  in.AutoFadeout = true;
  Recorder r(in);
  auto out = r.Render(4410 * 20, 4096, true);
  // It runs out at the 17th boundary, which begins cell 18 (silent cells
  // count too); that cell's block is the last.
  EXPECT_TRUE(r.render.FadeoutFinished());
  EXPECT_EQ(out.size(), (17u * 4410 / 4096 + 1) * 4096);
  EXPECT_EQ(r.CellStarts().size(), 18u);
  EXPECT_EQ(out[0], 1000);  // 1000 / 1.0001 rounds back to 1000
  EXPECT_LT(std::abs(out[r.CellStarts()[15]]), 40);
}

TEST_F(Renderer, BlocksJoinWithoutASeam) {
  auto render = [](uint32_t block) {
    RandSeed(99);
    Recorder r(Inputs(133.7, "XxxXx_", 2, "s_ss"));
    auto out = r.Render(100000, block);
    return std::make_pair(out, r.CellStarts());
  };
  auto whole = render(100000);
  for (uint32_t block : {1u, 7u, 4096u, 8192u}) {
    auto parts = render(block);
    EXPECT_EQ(parts.first, whole.first) << block;
    EXPECT_EQ(parts.second, whole.second) << block;
  }
}

TEST_F(Renderer, PatternsFromBrokenStoresNeverReadOutOfBounds) {
  // An empty meter, a divisor below 1, a meter and a subdivision shortened
  // while a late cell plays, a missing sound: all render without faults
  // (the sanitizers check the reads), and the rest plays silent.
  Recorder r(Inputs(200, "XxxxxxX", 1, "ssss"));
  r.Render(30000);
  r.in.Meter = std::make_shared<const std::string>("X");
  r.in.Subbeats = std::make_shared<const std::string>("s");
  r.in.Sound2 = nullptr;
  r.Render(30000);

  Recorder empty(Inputs(120, ""));
  empty.in.BeatDivisor = 0;
  auto out = empty.Render(50000);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
  for (const BeatEvent& e : empty.Events()) EXPECT_EQ(e.code, NotificationCode(1, 0));

  Recorder wild(Inputs(1e12, "Xx", -5, "s"));
  wild.in.BPM = std::nan("");
  wild.Render(30000);
  EXPECT_EQ(wild.CellStarts()[1], 22050u);  // not a number plays at 120 BPM
}


// Where clicks begin: a sample that sounds after one that does not.
std::set<uint64_t> Onsets(const std::vector<int16_t>& out) {
  std::set<uint64_t> onsets;
  for (size_t i = 0; i < out.size(); ++i)
    if (out[i] != 0 && (i == 0 || out[i - 1] == 0)) onsets.insert(i);
  return onsets;
}

// The subbeats of a pattern in beats of 22,050 samples that start at 0,
// those before `change` from `before` and the rest from `after`.
std::set<uint64_t> SubbeatGrid(const std::string& before, const std::string& after, uint64_t change, uint64_t total) {
  std::set<uint64_t> grid;
  for (uint64_t beat = 0; beat < total; beat += 22050)
    for (const std::string* p : {&before, &after})
      for (size_t k = 0; k < p->size(); ++k) {
        const uint64_t at = beat + 22050 * k / p->size();
        if ((at < change) == (p == &before) && (*p)[k] == 's' && at < total) grid.insert(at);
      }
  return grid;
}

TEST_F(Renderer, RhythmChangesWhilePlayingStartEveryClickOnItsGrid) {
  // The rhythm changes between two blocks, `change` samples into the first
  // beat (or cell): what started before keeps its sound, a start that the
  // change has left behind stays silent, and everything after sounds where
  // the new rhythm puts it. Nothing starts late at the block's edge.
  constexpr uint64_t kTotal = 8 * 22050;
  for (uint64_t change : {1u, 100u, 4096u, 7349u, 7350u, 7351u, 9000u, 11024u, 11025u, 11026u, 14700u, 20000u, 22049u}) {
    SCOPED_TRACE(change);
    struct Case {
      const char* before;
      const char* after;
    };
    for (const Case c : {Case{"", "ss"}, Case{"ss", "sss"}, Case{"sss", "ss"}, Case{"s_s", "sss"}, Case{"ss", ""}}) {
      SCOPED_TRACE(std::string(c.before) + " to " + c.after);
      Recorder r(Inputs(120, "xxxx", 1, c.before));
      r.in.Sound2 = nullptr;  // the subbeats alone
      auto out = r.Render(change, static_cast<uint32_t>(change));
      r.in.Subbeats = std::make_shared<const std::string>(c.after);
      const auto rest = r.Render(kTotal - change, 4096);
      out.insert(out.end(), rest.begin(), rest.end());
      EXPECT_EQ(Onsets(out), SubbeatGrid(c.before, c.after, change, kTotal));
    }

    // A rest that becomes a beat while it plays stays a rest; the bell of a
    // meter that becomes complex waits for the next bar.
    Recorder meter(Inputs(120, "X_xx"));
    auto out = meter.Render(22050 + change, static_cast<uint32_t>(22050 + change));
    meter.in.Meter = std::make_shared<const std::string>("XxXx");
    const auto rest = meter.Render(kTotal - 22050 - change, 4096);
    out.insert(out.end(), rest.begin(), rest.end());
    const std::set<uint64_t> cells{0, 44100, 66150, 88200, 110250, 132300, 154350};
    EXPECT_EQ(Onsets(out), cells);
    EXPECT_EQ(out[88200 + 150], 100);  // the bell rings on from the second bar

    // Two cells a beat from the first cell on: a second cell already due is
    // silent, and the cells and subbeats go on from the first cell's start.
    Recorder divisor(Inputs(120, "xxxx", 1, "sss"));
    divisor.in.Sound1 = Constant(300, 100);
    out = divisor.Render(change, static_cast<uint32_t>(change));
    divisor.in.BeatDivisor = 2;
    const auto after = divisor.Render(kTotal - change, 4096);
    out.insert(out.end(), after.begin(), after.end());
    std::set<uint64_t> expected = SubbeatGrid("sss", "sss", change, kTotal);
    for (uint64_t at = 0; at < kTotal; at += 11025)
      if (at == 0 || at >= change) expected.insert(at);
    EXPECT_EQ(Onsets(out), expected);
  }
}

std::shared_ptr<const PracticeSettings> Practice(const char* ramp, bool restart = false, int gapPlay = 0) {
  PracticeSettings p;
  if (ramp) {
    p.trainer = *ParseRamp(ramp);
    p.trainer.restart = restart;
  }
  if (gapPlay > 0) {
    p.gapOn = true;
    p.gapPlay = gapPlay;
    p.gapMute = 1;
  }
  return std::make_shared<const PracticeSettings>(p);
}

// A transport may place the playback at any frame: what follows is what a
// playback on the same grid from frame 0 plays there, bell, subbeats and all
// (every cell and subbeat of these rhythms starts between the frames tried).
// With the tempo trainer each stretch of bars at one tempo has a grid of its
// own from its first bar; the gap's silent bars are counted from frame 0.
TEST_F(Renderer, PlacedAtAnyFrameItPlaysWhatTheGridPlaysThere) {
  struct Case {
    double bpm;
    const char* meter;
    int divisor;
    const char* subbeats;
    uint32_t rate;
    std::shared_ptr<const PracticeSettings> practice;
  };
  const Case cases[] = {
      {137.3, "Xxx", 1, "s_s", 48000, nullptr},
      {96.5, "XxXxx", 2, "sss", 44100, nullptr},
      {60, "X_xX", 3, "s_ss", 96000, nullptr},
      // Every bar one step, climbing to the target and starting over.
      {0, "Xxx", 1, "s_s", 48000, Practice("131.7:170:9.5/1", true)},
      // Every 2 s, falling; in 3 of every 4 bars.
      {0, "XxXx", 2, "ss", 44100, Practice("200:150.3:12.3/2s", false, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.meter) + (c.practice ? " with practice" : ""));
    RenderInputs in = Inputs(c.bpm, c.meter, c.divisor, c.subbeats);
    in.rate = c.rate;
    in.Practice = c.practice;
    // Ramps that ring across cells: where a sound was cut or restarted shows.
    auto ramp = [](size_t count, int step) {
      SoundSamples s;
      for (size_t i = 0; i < count; ++i) s.samples.push_back(static_cast<int16_t>(100 + (i * step) % 1000));
      return std::make_shared<const SoundSamples>(std::move(s));
    };
    in.Sound1 = ramp(5000, 3);
    in.Bell = ramp(200000, 1);
    std::vector<int16_t> scratch(1000);
    RenderPosition fromStart;
    PlaceAt(fromStart, in, 0, nullptr, scratch.data(), 1000);
    std::vector<int16_t> whole(c.rate * 12);
    MixBlock(fromStart, in, whole.data(), static_cast<uint32_t>(whole.size()), nullptr, false);
    // Every other frame walks on from the last one, the others from frame 0
    // (a trainer that starts over skips its whole rounds).
    TrainerStretch walked;
    for (uint64_t frame = 0; frame + 3000 < whole.size(); frame += 7919) {
      RenderPosition placed;
      walked = PlaceAt(placed, in, frame, frame / 7919 % 2 ? &walked : nullptr, scratch.data(), 1000);
      std::vector<int16_t> out(3000);
      MixBlock(placed, in, out.data(), 3000, nullptr, false);
      ASSERT_TRUE(std::equal(out.begin(), out.end(), whole.begin() + static_cast<long>(frame))) << "at frame " << frame;
    }
    if (!c.practice) {
      // Cell k sounds from k x L plus the whole samples of k fractions.
      const CellGrid grid = GridFor(in);
      const long double beat = 60.0L * c.rate / c.bpm;
      for (uint64_t k : {1ull, 7ull, 1000ull})
        EXPECT_EQ(grid.ClickOf(k), k * grid.cellFrames + static_cast<uint64_t>(std::floor(k * (beat - std::floor(beat)))));
    }
  }
}

// Leading a transport with the trainer on, the bars, beats and tempo
// published at a frame are those of the stretch that holds it: at 48,000 Hz
// in 3/4, two bars of 120 BPM (72,000 frames each), then 150 (57,600).
TEST_F(Renderer, BarsAndBeatsFollowTheTrainersSteps) {
  RenderInputs in = Inputs(100, "Xxx");
  in.rate = 48000;
  in.Practice = Practice("120:150:30/2");
  struct Case {
    uint64_t frame;
    int32_t bar, beat;
    double tick, bpm;
  };
  for (const Case c : {Case{0, 1, 1, 0, 120}, Case{143999, 2, 3, 1919.92, 120}, Case{144000, 3, 1, 0, 150},
                       Case{144000 + 57600 * 10 + 19200 + 9600, 13, 2, 960, 150}}) {
    SCOPED_TRACE(c.frame);
    const BarBeat b = BarBeatAt(in, c.frame, StretchAt(in, c.frame));
    EXPECT_EQ(b.bar, c.bar);
    EXPECT_EQ(b.beat, c.beat);
    EXPECT_NEAR(b.tick, c.tick, 0.01);
    EXPECT_EQ(b.bpm, c.bpm);
    EXPECT_EQ(b.beatsPerBar, 3);
  }
}

}  // namespace
}  // namespace corvane
