// The JACK output against a private dummy server (jack_audio_e2e.sh starts
// it): what our port carries, recorded by a JACK client of the test's own
// with the frame of every sample, is what the renderer renders at the
// server's rate; the server may change its period or go away while we play.
#include <jack/jack.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

void Serve(uint32_t rate, uint32_t period) {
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
    jack_activate(client_);
  }
  ~Recorder() {
    if (client_) jack_client_close(client_);
  }
  bool Ok() const { return client_ && port_; }
  uint32_t Rate() const { return jack_get_sample_rate(client_); }
  // Records from the next cycle on what `port` sends.
  bool Listen(const char* port) { return jack_connect(client_, port, jack_port_name(port_)) == 0; }
  // The samples recorded so far, as 16-bit values.
  std::vector<int> Samples() const {
    std::vector<int> out(count_.load());
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(std::lrint(samples_[i] * 32768.0f));
    return out;
  }
  // The frame of the first sample recorded.
  jack_nframes_t FirstFrame() const { return firstFrame_.load(); }

 private:
  static int Process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<Recorder*>(arg);
    const auto* in = static_cast<const float*>(jack_port_get_buffer(self->port_, frames));
    size_t at = self->count_.load(std::memory_order_relaxed);
    if (at == 0) self->firstFrame_.store(jack_last_frame_time(self->client_));
    const size_t n = std::min<size_t>(frames, self->samples_.size() - at);
    std::memcpy(self->samples_.data() + at, in, n * sizeof(float));
    self->count_.store(at + n, std::memory_order_release);
    return 0;
  }

  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  std::vector<float> samples_;
  std::atomic<size_t> count_{0};
  std::atomic<jack_nframes_t> firstFrame_{0};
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

    Recorder recorder(static_cast<size_t>(c.rate) * 8);
    ASSERT_TRUE(recorder.Ok());
    std::thread play([&] { listed = Shell(PlayCommand("--seconds 4" + rhythm)); });
    // Our port appears when the client is active; listen to it from then on.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!recorder.Listen("corvane:out") && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    play.join();
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_NE(listed.output.find("0 xruns at " + std::to_string(c.rate) + " Hz"), std::string::npos) << listed.output;

    const auto rendered = Render("--rate " + std::to_string(c.rate) + " --seconds 3.5" + rhythm, dir / "r.wav");
    const auto recorded = recorder.Samples();
    const long at = Find(recorded, rendered);
    ASSERT_GE(at, 0) << "the render's start is not in the recording";
    ASSERT_GE(recorded.size(), at + rendered.size());
    size_t differing = 0;
    for (size_t i = 0; i < rendered.size(); ++i) differing += recorded[at + i] != rendered[i];
    EXPECT_EQ(differing, 0u);
  }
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
  Serve(48000, 256);
}

}  // namespace
}  // namespace corvane
