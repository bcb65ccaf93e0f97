// The JACK output against a private dummy server (jack_audio_e2e.sh starts
// it): what our port carries, recorded by a JACK client of the test's own
// with the frame of every sample, is what the renderer renders at the
// server's rate; the server may change its period or go away while we play.
#include <jack/jack.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/atomic_file.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

struct Outcome {
  int exitCode;
  std::string output;
};

Outcome Shell(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A server of the script's own at that rate and period; a server the script
// cannot restart (PipeWire's) stays as it is.
void Serve(uint32_t rate, uint32_t period) {
  if (!std::getenv("JACK_TEST_SERVE")) return;
  ASSERT_EQ(std::system((std::string(std::getenv("JACK_TEST_SERVE")) + " --serve " + std::to_string(rate) + " " +
                         std::to_string(period))
                            .c_str()),
            0);
}

// A client that records one input port, sample by sample with its frame.
class Recorder {
 public:
  explicit Recorder(size_t capacity) : samples_(capacity) {
    client_ = jack_client_open("recorder", JackNoStartServer, nullptr);
    if (!client_) return;
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client_, &Process, this);
    jack_set_xrun_callback(client_, &OnXrun, this);
    jack_activate(client_);
  }
  ~Recorder() {
    if (client_) jack_client_close(client_);
  }
  bool Ok() const { return client_ && port_; }
  // The server's missed cycles since the recorder opened.
  unsigned Xruns() const { return xruns_.load(); }
  uint32_t Rate() const { return jack_get_sample_rate(client_); }
  uint32_t Period() const { return jack_get_buffer_size(client_); }
  // Whether a port of that name is there.
  bool Has(const char* port) const { return jack_port_by_name(client_, port) != nullptr; }
  // Records from the next cycle on what `port` sends.
  bool Listen(const char* port) { return jack_connect(client_, port, jack_port_name(port_)) == 0; }
  // The samples recorded so far, as 16-bit values.
  std::vector<int> Samples() const {
    std::vector<int> out(count_.load());
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(std::lrint(samples_[i] * 32768.0f));
    return out;
  }
  // The transport's frame of each sample recorded, -1 where it stood.
  std::vector<long> TransportFrames() const {
    std::vector<long> frames(count_.load(), -1);
    for (size_t c = 0; c < cycles_.load(); ++c)
      for (size_t i = 0; i < cycleFrames_[c].length && cycleFrames_[c].start + i < frames.size(); ++i)
        if (cycleFrames_[c].rolling) frames[cycleFrames_[c].start + i] = static_cast<long>(cycleFrames_[c].frame + i);
    return frames;
  }
  // The timebase master's tempo at the transport frame of each rolling cycle.
  std::vector<std::pair<jack_nframes_t, double>> Tempos() const {
    std::vector<std::pair<jack_nframes_t, double>> tempos;
    for (size_t c = 0; c < cycles_.load(); ++c)
      if (cycleFrames_[c].rolling) tempos.emplace_back(cycleFrames_[c].frame, cycleFrames_[c].bpm);
    return tempos;
  }

 private:
  static int Process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<Recorder*>(arg);
    const auto* in = static_cast<const float*>(jack_port_get_buffer(self->port_, frames));
    size_t at = self->count_.load(std::memory_order_relaxed);
    const size_t n = std::min<size_t>(frames, self->samples_.size() - at);
    if (const size_t c = self->cycles_.load(std::memory_order_relaxed); c < self->cycleFrames_.size()) {
      jack_position_t position;
      const bool rolling = jack_transport_query(self->client_, &position) == JackTransportRolling;
      const double bpm = (position.valid & JackPositionBBT) ? position.beats_per_minute : 0;
      self->cycleFrames_[c] = {at, n, position.frame, rolling, bpm};
      self->cycles_.store(c + 1, std::memory_order_release);
    }
    std::memcpy(self->samples_.data() + at, in, n * sizeof(float));
    self->count_.store(at + n, std::memory_order_release);
    return 0;
  }

  static int OnXrun(void* arg) {
    static_cast<Recorder*>(arg)->xruns_.fetch_add(1, std::memory_order_relaxed);
    return 0;
  }

  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  std::atomic<unsigned> xruns_{0};
  std::vector<float> samples_;
  std::atomic<size_t> count_{0};
  struct Cycle {
    size_t start, length;
    jack_nframes_t frame;
    bool rolling;
    double bpm;  // from the timebase master, or 0
  };
  std::vector<Cycle> cycleFrames_ = std::vector<Cycle>(100000);
  std::atomic<size_t> cycles_{0};
};

std::vector<int16_t> Render(const std::string& args, const std::filesystem::path& file) {
  const Outcome r = Shell(std::string("\"") + CORVANE_CLI + "\" render -o \"" + file.string() + "\" " + args);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(file, bytes));
  std::vector<int16_t> samples(bytes.size() < 44 ? 0 : (bytes.size() - 44) / 2);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
  return samples;
}

// Where the rendering starts in the recording: the first offset from which
// its first 4,000 samples match, or -1.
long Find(const std::vector<int>& recorded, const std::vector<int16_t>& rendered) {
  for (size_t at = 0; at + 4000 <= recorded.size(); ++at) {
    size_t i = 0;
    while (i < 4000 && recorded[at + i] == rendered[i]) ++i;
    if (i == 4000) return static_cast<long>(at);
  }
  return -1;
}

// How the recording from `at` carries the render, period by period (the
// recorder's cycles start at multiples of `period`). A missed cycle may drop,
// repeat or silence a period of ours or of the recorder's: the walk then
// finds the render again on the next period that sounds, whole periods
// earlier or later, and counts a break; everywhere else a period must be
// the render's next samples exactly.
struct Walk {
  unsigned breaks = 0;
  size_t compared = 0;  // samples found equal to the render's
  bool lost = false;    // the render was not found again after a break
};

Walk WalkPeriods(const std::vector<int>& recorded, const std::vector<int16_t>& rendered, size_t at, size_t period) {
  Walk walk;
  const auto same = [&](size_t r, long p) {
    return p >= 0 && static_cast<size_t>(p) + period <= rendered.size() &&
           std::equal(recorded.begin() + static_cast<long>(r), recorded.begin() + static_cast<long>(r + period),
                      rendered.begin() + p);
  };
  const auto silent = [&](size_t r) {
    return std::all_of(recorded.begin() + static_cast<long>(r), recorded.begin() + static_cast<long>(r + period),
                       [](int v) { return v == 0; });
  };
  size_t r = (at + period - 1) / period * period;  // the first whole period of the recorder's
  long p = static_cast<long>(r - at);              // where the render should be there
  while (r + period <= recorded.size() && static_cast<size_t>(p) + period <= rendered.size()) {
    if (same(r, p)) {
      walk.compared += period;
      r += period, p += static_cast<long>(period);
      continue;
    }
    ++walk.breaks;
    const long step = static_cast<long>(period);
    bool found = false;
    for (size_t ahead = 0; ahead < 16 && r + period <= recorded.size(); ++ahead) {
      if (!silent(r))
        for (long shift = -8; shift <= 8 && !found; ++shift)
          if (same(r, p + shift * step)) {
            p += shift * step;
            found = true;
          }
      if (found) break;
      r += period, p += step;
    }
    if (!found) {
      walk.lost = r + period <= recorded.size() && static_cast<size_t>(p) + period <= rendered.size();
      break;
    }
  }
  return walk;
}

class JackOutput : public ::testing::Test {
 protected:
  void SetUp() override { dir = std::filesystem::temp_directory_path() / ("jack-test-" + std::to_string(getpid())); std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Starts play in the background with its output in a file.
  std::string PlayCommand(const std::string& args) const {
    return std::string("\"") + CORVANE_CLI + "\" play --device jack --no-connect " + args;
  }
  std::filesystem::path dir;
};

// At 48,000 and 44,100 Hz, periods of 256 and 1,024 frames: the port carries
// exactly the render at the server's rate, a beat of rate x 60 / BPM.
TEST_F(JackOutput, ThePortCarriesTheRenderAtTheServersRate) {
  struct Case {
    uint32_t rate, period;
  };
  for (const Case c : {Case{48000, 256}, Case{44100, 1024}}) {
    SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.period) + " frames");
    Serve(c.rate, c.period);
    const std::string rhythm = " --tempo 137.3 --meter Xxx --subbeats s_s --seed 11";
    Outcome listed = Shell(std::string("\"") + CORVANE_CLI + "\" devices");
    EXPECT_NE(listed.output.find("jack JACK\n"), std::string::npos) << listed.output;

    Recorder recorder(static_cast<size_t>(c.rate) * 12);
    ASSERT_TRUE(recorder.Ok());
    // Longer than the render by a margin for a slow start (a busy machine, a
    // sanitizer build): the play's seconds count from its start, not its first sample.
    std::thread play([&] { listed = Shell(PlayCommand("--seconds 6" + rhythm)); });
    // Our port appears when the client is active; listen to it from then on.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!recorder.Listen("corvane:out") && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    play.join();
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    // The summary gives the xruns (how many depends on how busy the machine is).
    const size_t summary = listed.output.rfind("play: ");
    unsigned xruns = 0, rate = 0;
    EXPECT_TRUE(summary != std::string::npos &&
                std::sscanf(listed.output.c_str() + summary, "play: %u xruns at %u Hz", &xruns, &rate) == 2 && rate == c.rate)
        << listed.output;

    const auto rendered = Render("--rate " + std::to_string(c.rate) + " --seconds 3.5" + rhythm, dir / "r.wav");
    const auto recorded = recorder.Samples();
    const long at = Find(recorded, rendered);
    ASSERT_GE(at, 0) << "the render's start is not in the recording";
    ASSERT_GE(recorded.size(), at + rendered.size());
    // Without a missed cycle the recording is the render, sample for sample;
    // each missed cycle (reported to us or to the recorder) may break it once.
    const Walk walk = WalkPeriods(recorded, rendered, static_cast<size_t>(at), c.period);
    const unsigned missed = std::max(xruns, recorder.Xruns());
    EXPECT_FALSE(walk.lost) << listed.output;
    EXPECT_LE(walk.breaks, missed) << listed.output;
    EXPECT_GE(walk.compared + c.period * (2 + 16 * walk.breaks), rendered.size()) << listed.output;
  }
}

// The samples that a server's missed cycles leave unsure: where the
// transport's frame skipped ahead by itself (not to a frame the test located
// to), the clients may have been told other frames for a period or two.
// PipeWire skips so when the machine is busy; jackd's dummy driver does not.
std::vector<bool> AfterMissedCycles(const std::vector<long>& frames, std::initializer_list<long> located, size_t span) {
  std::vector<bool> unsure(frames.size());
  for (size_t i = 1; i < frames.size(); ++i) {
    if (frames[i - 1] < 0 || frames[i] < 0 || frames[i] == frames[i - 1] + 1 ||
        std::find(located.begin(), located.end(), frames[i]) != located.end())
      continue;
    for (size_t j = i; j < std::min(frames.size(), i + span); ++j) unsure[j] = true;
  }
  return unsure;
}

void Transport(const std::string& command) {
  ASSERT_EQ(std::system(("printf '" + command + "\\n' | jack_transport >/dev/null 2>&1").c_str()), 0) << command;
}

// Following, the transport starts, stops and places us: every sample sits
// where its transport frame says (frame 0 is bar 1, beat 1), after a start
// at an odd frame and after a locate while rolling, at 48,000 and 44,100 Hz.
// At 120 and 150 BPM a beat is a whole number of frames, so the recording
// is the render; at 137.3 BPM the clicks fall on the grid of whole and fractional
// frames, not a frame off.
TEST_F(JackOutput, FollowingPlacesEverySampleAtItsTransportFrame) {
  struct Case {
    uint32_t rate;
    double tempo;
    const char* practice;
  };
  size_t tried = 0;
  // The trainer's steps too: bars 1 and 2 at 120, then 150 (19,200 frames a beat).
  for (const Case c : {Case{48000, 120, ""}, Case{44100, 120, ""}, Case{48000, 137.3, ""},
                       Case{48000, 120, " --ramp 120:150:30/2"}}) {
    SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.tempo) + " BPM" + c.practice);
    Serve(c.rate, 256);
    const std::string rhythm = " --tempo " + std::to_string(c.tempo) + " --meter Xxxx --subbeats s_s" + c.practice;
    Recorder recorder(static_cast<size_t>(c.rate) * 12);
    ASSERT_TRUE(recorder.Ok());
    if (recorder.Rate() != c.rate) continue;  // a server at a rate of its own
    // Through another server the trainer adds nothing that the server could change.
    if (*c.practice && std::getenv("JACK_TEST_OTHER_SERVER")) continue;
    ++tried;
    // PipeWire takes the last case's client away a little after it closed.
    for (int i = 0; i < 500 && recorder.Has("corvane:out"); ++i) std::this_thread::sleep_for(10ms);
    Outcome played;
    std::thread play([&] { played = Shell(PlayCommand("--transport follow --seconds 7" + rhythm)); });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!recorder.Listen("corvane:out") && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(300ms);
    Transport("locate 12345");
    Transport("play");
    std::this_thread::sleep_for(2s);
    Transport("locate " + std::to_string(c.rate * 10 + 777));
    std::this_thread::sleep_for(2s);
    Transport("stop");
    play.join();
    Transport("locate 0");
    EXPECT_EQ(played.exitCode, 0) << played.output;

    const auto recorded = recorder.Samples();
    const auto frames = recorder.TransportFrames();
    const auto unsure = AfterMissedCycles(frames, {12345, c.rate * 10 + 777}, 3 * size_t{recorder.Period()});
    size_t rolled = 0, skipped = 0;
    if (c.tempo == 120) {
      // Longer than the recording can roll, however late the stop comes.
      const auto rendered = Render("--rate " + std::to_string(c.rate) + " --seconds 24" + rhythm, dir / "r.wav");
      size_t differing = 0;
      long first = -1;  // the first frame that differs
      for (size_t i = 0; i < recorded.size(); ++i) {
        if (frames[i] < 0) continue;
        ++rolled;
        if (unsure[i] && ++skipped) continue;
        ASSERT_LT(static_cast<size_t>(frames[i]), rendered.size());
        const bool differs = recorded[i] != rendered[static_cast<size_t>(frames[i])];
        if (differs && first < 0) first = frames[i];
        differing += differs;
      }
      EXPECT_EQ(differing, 0u) << "from frame " << first << "; " << played.output.substr(played.output.rfind("corvane-cli play:"));
    } else {
      // Onsets of the accent and plain clicks (the subbeats are quieter).
      const long double beat = 60.0L * c.rate / c.tempo;
      const auto cell = static_cast<uint64_t>(beat);
      const long double fraction = beat - cell;
      size_t onsets = 0;
      for (size_t i = 1; i < recorded.size(); ++i) {
        if (frames[i] < 0) continue;
        ++rolled;
        if (unsure[i] && ++skipped) continue;
        if (frames[i - 1] + 1 != frames[i] || recorded[i - 1] != 0 || std::abs(recorded[i]) < 5000) continue;
        const auto at = static_cast<uint64_t>(frames[i]);
        const auto k = static_cast<uint64_t>(std::llround(at / beat));
        EXPECT_EQ(at, k * cell + static_cast<uint64_t>(std::floor(k * fraction))) << "beat " << k;
        ++onsets;
      }
      EXPECT_GE(onsets, 6u) << "in " << rolled << " rolled samples";
    }
    EXPECT_GT(rolled, c.rate * 3u);
    EXPECT_LT(skipped, rolled / 4) << "the server missed too many cycles to tell";
  }
  EXPECT_GT(tried, 0u) << "no case at the server's rate";
}

// Leading, our start rolls the transport, and jack_showtime and a client of
// the test's own read our bars, beats, ticks and tempo, the trainer's steps
// included: in 3/4, two bars at 120 BPM (24,000 frames a beat), then 150
// (19,200) from bar 3, frame 144,000.
TEST_F(JackOutput, LeadingPublishesOurBarsBeatsAndTempo) {
  Serve(48000, 256);
  Recorder recorder(48000 * 8);
  ASSERT_TRUE(recorder.Ok());
  Outcome played, shown;
  std::thread play([&] {
    played = Shell(PlayCommand("--transport lead --seconds 4.5 --tempo 100 --meter Xxx --ramp 120:150:30/2"));
  });
  std::this_thread::sleep_for(2500ms);
  // Its own ending on a signal may hang; killed, it keeps its lines by writing each at once.
  shown = Shell("timeout -s KILL 1.5 stdbuf -oL jack_showtime");
  play.join();
  Transport("locate 0");
  EXPECT_EQ(played.exitCode, 0) << played.output;
  const auto beatsAt = [](unsigned long frame) -> std::pair<unsigned long, unsigned long> {
    // Whole beats before the frame, and the frames into the beat.
    if (frame < 144000) return {frame / 24000, frame % 24000};
    return {6 + (frame - 144000) / 19200, (frame - 144000) % 19200};
  };
  size_t checked = 0, stepped = 0;
  std::istringstream lines(shown.output);
  std::string line;
  while (std::getline(lines, line)) {
    unsigned long frame;
    int bar, beat, tick;
    const auto bbt = line.find("BBT:");
    if (line.find("Rolling") == std::string::npos || bbt == std::string::npos ||
        std::sscanf(line.c_str(), "frame = %lu", &frame) != 1 || std::sscanf(line.c_str() + bbt, "BBT: %d|%d|%d", &bar, &beat, &tick) != 3)
      continue;
    const auto [beats, into] = beatsAt(frame);
    EXPECT_EQ(bar, static_cast<int>(beats / 3 + 1)) << line;
    EXPECT_EQ(beat, static_cast<int>(beats % 3 + 1)) << line;
    EXPECT_EQ(tick, static_cast<int>(into * 1920 / (frame < 144000 ? 24000 : 19200))) << line;
    ++checked;
    stepped += frame >= 144000;
  }
  EXPECT_GT(checked, 100u) << shown.output.substr(0, 400);
  EXPECT_GT(stepped, 20u) << "jack_showtime saw no bar after the step";
  size_t tempos = 0;
  for (const auto& [frame, bpm] : recorder.Tempos()) {
    EXPECT_EQ(bpm, frame < 144000 ? 120 : 150) << "at frame " << frame;
    tempos += frame >= 144000 && bpm == 150;
  }
  EXPECT_GT(tempos, 100u);
}

// Following a timebase master's bars (here a second metronome that leads
// in 3/4 at 150 BPM, 19,200 frames a beat, 57,600 a bar): our own tempo is
// set aside and our six cells fill its bar, each click exactly on a half
// beat and each accent exactly on its bar's first frame.
TEST_F(JackOutput, FollowingAMastersBarsFillsThemWithOurCells) {
  Serve(48000, 256);
  Recorder recorder(48000 * 10);
  ASSERT_TRUE(recorder.Ok());
  Outcome followed, led;
  std::thread follower([&] {
    followed = Shell(PlayCommand("--transport follow --seconds 6 --tempo 71 --meter Xxxxxx --divisor 2"));
  });
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!recorder.Listen("corvane:out") && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(300ms);
  std::thread leader([&] {
    led = Shell(PlayCommand("--jack-name leader --transport lead --seconds 3.5 --tempo 150 --meter Xxx --volume -10000"));
  });
  leader.join();
  follower.join();
  Transport("locate 0");
  EXPECT_EQ(led.exitCode, 0) << led.output;
  EXPECT_EQ(followed.exitCode, 0) << followed.output;

  const auto recorded = recorder.Samples();
  const auto frames = recorder.TransportFrames();
  size_t accents = 0, clicks = 0;
  for (size_t i = 1; i < recorded.size(); ++i) {
    if (frames[i] < 0 || frames[i - 1] + 1 != frames[i] || recorded[i - 1] != 0 || std::abs(recorded[i]) < 5000) continue;
    EXPECT_EQ(frames[i] % 9600, 0) << "a click at frame " << frames[i];
    if (frames[i] % 57600 == 0) ++accents;
    ++clicks;
  }
  EXPECT_GE(clicks, 12u);
  EXPECT_GE(accents, 2u);
}

// The server changes its period while we play (we go on), then goes away
// (the playback ends at once with a clear message; nothing hangs).
TEST_F(JackOutput, APeriodChangeIsFollowedAndALostServerEndsThePlayback) {
  Serve(48000, 256);
  const auto started = std::chrono::steady_clock::now();
  Outcome run;
  std::thread play([&] { run = Shell(PlayCommand("--seconds 30 --tempo 200")); });
  std::this_thread::sleep_for(1500ms);
  const Outcome resized = Shell("jack_bufsize 1024");
  EXPECT_EQ(resized.exitCode, 0) << resized.output;
  std::this_thread::sleep_for(1500ms);
  ASSERT_EQ(std::system((std::string(std::getenv("JACK_TEST_SERVE")) + " --stop").c_str()), 0);
  play.join();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("the sound device was lost"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("1024 frames a period"), std::string::npos) << run.output;

  // With no server, JACK is not offered and a stored choice of it falls back.
  const Outcome listed = Shell(std::string("\"") + CORVANE_CLI + "\" devices");
  EXPECT_EQ(listed.output.find("jack"), std::string::npos) << listed.output;
  const Outcome fallback = Shell(PlayCommand("--seconds 0.2"));
  EXPECT_NE(fallback.output.find("there is no device jack"), std::string::npos) << fallback.output;
  const Outcome noTransport = Shell(PlayCommand("--seconds 0.2 --transport follow"));
  EXPECT_EQ(noTransport.exitCode, 2) << noTransport.output;
  EXPECT_NE(noTransport.output.find("--transport needs JACK's device"), std::string::npos) << noTransport.output;
  Serve(48000, 256);
}

}  // namespace
}  // namespace corvane
