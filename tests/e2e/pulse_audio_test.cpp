// The PulseAudio back end against a private server (pulse_audio_e2e.sh
// starts it, with the null sink "metro"): what the source renders reaches
// the server sample for sample, a sound after silence is not kept behind
// the silence queued, one that follows a sound still queued leaves it be,
// and each period's heard time agrees with the recording.
#include <gtest/gtest.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/idle_device.h"
#include "platform/pulse_audio.h"
#include "platform/system_audio.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;

// Bursts of a ramp that no two bursts share: burst b, sample i is
// 1000 * (b + 1) + i % 500 (mono, on the 16-bit scale).
class Bursts : public AudioSource {
 public:
  static constexpr uint32_t kLength = 4410;  // 100 ms

  // From the test's thread, inside StartSound.
  void Start() {
    position_ = 0;
    burst_.fetch_add(1);
  }
  void Render(float* out, uint32_t frames, int64_t heardNs) override {
    const int burst = burst_.load();
    if (position_ >= kLength || burst == 0) return;
    if (position_ == 0) {
      startHeardNs[burst - 1] = heardNs;
      startRenderedNs[burst - 1] = SteadyNowNs();
    }
    const uint32_t n = std::min(frames, kLength - position_);
    for (uint32_t i = 0; i < n; ++i) out[i] = static_cast<float>(1000 * burst + (position_ + i) % 500);
    position_ += n;
    if (position_ >= kLength) rendered.fetch_add(1);
  }
  bool Sounding() const override { return burst_.load() > 0 && position_ < kLength; }

  std::atomic<int> rendered{0};
  int64_t startHeardNs[8] = {}, startRenderedNs[8] = {};

 private:
  std::atomic<int> burst_{0};
  std::atomic<uint32_t> position_{kLength};
};

// Records the null sink's monitor on a thread of its own.
class Recorder {
 public:
  Recorder() {
    const pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
    // Short fragments: a monitor cannot take back what it has delivered, so
    // a sink that rewinds to play a new sound at once would otherwise show
    // the sound's first fragment missing from the recording.
    pa_buffer_attr attr{static_cast<uint32_t>(-1), 0, 0, 0, kRate / 200 * 2};
    int error = 0;
    simple_ = pa_simple_new(nullptr, "pulse test", PA_STREAM_RECORD, "metro.monitor", "capture", &format, nullptr,
                            &attr, &error);
    if (!simple_) return;
    thread_ = std::thread([this] {
      std::vector<int16_t> block(441);
      int error = 0;
      while (!stop_.load() && pa_simple_read(simple_, block.data(), block.size() * 2, &error) == 0) {
        std::lock_guard lock(mutex_);
        samples_.insert(samples_.end(), block.begin(), block.end());
      }
    });
  }
  ~Recorder() {
    Stop();
    if (simple_) pa_simple_free(simple_);
  }
  bool Ok() const { return simple_ != nullptr; }
  std::vector<int16_t> Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return samples_;
  }

 private:
  pa_simple* simple_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<int16_t> samples_;
};

void WaitForRendered(const Bursts& bursts, int count) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (bursts.rendered.load() < count && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  ASSERT_GE(bursts.rendered.load(), count) << "the device did not pull";
}

// Where burst b (0-based) ends in the recording (one past its last
// sample), after checking its samples there; -1 when it is not whole. A
// sink that rewinds to play a new sound at once shows the monitor's
// recording without the first fragment it had already delivered: up to
// kMonitorLoss frames at the start may be missing.
constexpr uint32_t kMonitorLoss = Bursts::kLength / 3;
long FindBurst(const std::vector<int16_t>& capture, int b) {
  auto expected = [b](uint32_t i) { return static_cast<int16_t>(1000 * (b + 1) + i % 500); };
  const uint32_t checked = Bursts::kLength - kMonitorLoss;
  for (size_t end = checked; end + 1 < capture.size(); ++end) {
    if (capture[end] != 0 || capture[end - 1] != expected(Bursts::kLength - 1)) continue;
    bool whole = true;
    for (uint32_t k = 1; k <= checked && whole; ++k) whole = capture[end - k] == expected(Bursts::kLength - k);
    if (whole) return static_cast<long>(end);
  }
  return -1;
}

TEST(PulseAudio, SoundsArriveWholeAndAreHeardWhenTheirStampsSay) {
  auto backend = PulseAudioBackend::Connect();
  ASSERT_TRUE(backend) << "no PulseAudio server answered";
  // The null sink renders ahead of time for a while after a recording starts.
  Recorder recorder;
  ASSERT_TRUE(recorder.Ok());
  std::this_thread::sleep_for(2500ms);

  std::vector<AudioDeviceInfo> devices;
  ASSERT_TRUE(backend->EnumerateDevices(&devices).Ok());
  const auto sink = std::find_if(devices.begin(), devices.end(),
                                 [](const AudioDeviceInfo& d) { return d.name == "Null Output [pulseaudio]"; });
  ASSERT_NE(sink, devices.end());
  Bursts bursts;
  std::unique_ptr<AudioDevice> device;
  ASSERT_TRUE(backend->OpenDevice(sink->id, {&bursts, 1024}, &device).Ok());

  // 1 and 2: after queued silence (the device opened silent; a second
  // after 1). 3: right after 2 is rendered, while 2 is still queued.
  ASSERT_TRUE(device->Activate().Ok());
  std::this_thread::sleep_for(500ms);
  device->StartSound([&] { bursts.Start(); });
  WaitForRendered(bursts, 1);
  std::this_thread::sleep_for(1000ms);
  device->StartSound([&] { bursts.Start(); });
  WaitForRendered(bursts, 2);
  device->StartSound([&] { bursts.Start(); });
  WaitForRendered(bursts, 3);
  std::this_thread::sleep_for(600ms);
  const std::vector<int16_t> capture = recorder.Stop();

  long end[3];
  for (int b = 0; b < 3; ++b) {
    end[b] = FindBurst(capture, b);
    ASSERT_GE(end[b], 0) << "burst " << b + 1 << " is not in the recording";
  }
  // The silence queued before burst 2 was dropped: it is heard soon after
  // it is rendered, not a whole buffer later.
  const double ahead2 = static_cast<double>(bursts.startHeardNs[1] - bursts.startRenderedNs[1]) / 1e6;
  EXPECT_LT(ahead2, kPulseMinBufferMs / 2.0) << "burst 2 waited behind the queued silence";
  // The recording and the stamps agree, across a dropped silence (1 to 2)
  // and along the line (2 to 3): a stamp that forgot the dropped buffer
  // would be 150 ms off. How close they are on a quiet machine is
  // bench/display_offset.sh's to say; a loaded one moves the stream's
  // interpolated timing by a few milliseconds.
  for (int b : {1, 2}) {
    const double stamped = static_cast<double>(bursts.startHeardNs[b] - bursts.startHeardNs[b - 1]) / 1e6;
    const double recorded = static_cast<double>(end[b] - end[b - 1]) * 1000.0 / kRate;
    EXPECT_NEAR(recorded, stamped, 15.0) << "bursts " << b << " to " << b + 1;
  }
}

TEST(PulseAudio, ADeviceReleasedWhenIdleOpensAgain) {
  auto backend = PulseAudioBackend::Connect(200ms);
  ASSERT_TRUE(backend);
  Bursts bursts;
  std::unique_ptr<AudioDevice> device;
  ASSERT_TRUE(backend->OpenDevice(kDefaultDeviceId, {&bursts, 1024}, &device).Ok());
  EXPECT_EQ(backend->Counts().opens, 0);
  for (int round = 1; round <= 2; ++round) {
    device->StartSound([&] { bursts.Start(); });
    ASSERT_TRUE(device->Activate().Ok());
    EXPECT_EQ(backend->Counts().opens, round);
    WaitForRendered(bursts, round);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (backend->Counts().closes < round && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
    EXPECT_EQ(backend->Counts().closes, round) << "still open after idling";
  }
  device->Synchronize();  // harmless on a released device
}

// Sounds as long as it is asked to, and counts the periods it rendered.
class Tone : public AudioSource {
 public:
  void Render(float* out, uint32_t frames, int64_t) override {
    for (uint32_t i = 0; i < frames; ++i) out[i] = 1000;
    periods.fetch_add(1);
  }
  bool Sounding() const override { return sounding.load(); }
  std::atomic<int> periods{0};
  std::atomic<bool> sounding{true};
};

bool RendersAgainWithin(const Tone& tone, std::chrono::seconds limit) {
  const int before = tone.periods.load();
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (tone.periods.load() < before + 3 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  return tone.periods.load() >= before + 3;
}

TEST(PulseAudio, APlaybackGoesOnWhenTheServerComesBack) {
  auto backend = PulseAudioBackend::Connect();
  ASSERT_TRUE(backend);
  Tone tone;
  std::unique_ptr<AudioDevice> device;
  ASSERT_TRUE(backend->OpenDevice(kDefaultDeviceId, {&tone, 1024}, &device).Ok());
  ASSERT_TRUE(device->Activate().Ok());
  ASSERT_TRUE(RendersAgainWithin(tone, 10s));
  ASSERT_EQ(std::system("pactl exit"), 0);
  std::this_thread::sleep_for(1500ms);  // lost, and tried again without a server
  const char* restart = std::getenv("PULSE_TEST_RESTART");
  ASSERT_TRUE(restart);
  ASSERT_EQ(std::system(restart), 0);
  EXPECT_TRUE(RendersAgainWithin(tone, 10s)) << "silent after the server came back";

  // Lost with nothing to play: released, and opened by the next sound.
  tone.sounding = false;
  const int closed = backend->Counts().closes;
  ASSERT_EQ(std::system("pactl exit"), 0);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (backend->Counts().closes == closed && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  EXPECT_EQ(backend->Counts().closes, closed + 1) << "a lost device kept while silent";
  ASSERT_EQ(std::system(restart), 0);
  device->StartSound([&] { tone.sounding = true; });
  ASSERT_TRUE(device->Activate().Ok());
  EXPECT_TRUE(RendersAgainWithin(tone, 10s));
  device->Synchronize();
}

TEST(PulseAudio, WithoutAServerTheProgramPlaysThroughSdl) {
  const char* server = std::getenv("PULSE_SERVER");
  const bool hadServer = server != nullptr;
  const std::string saved = hadServer ? server : "";
  setenv("PULSE_SERVER", "unix:/nonexistent/native", 1);
  EXPECT_FALSE(PulseAudioBackend::Connect());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::unique_ptr<AudioBackend> backend = SystemAudioBackend();
  std::vector<AudioDeviceInfo> devices;
  EXPECT_TRUE(backend->EnumerateDevices(&devices).Ok());
  EXPECT_EQ(devices.size(), 2u) << "SDL's dummy driver lists one device after the default";
  unsetenv("SDL_AUDIODRIVER");
  if (hadServer) setenv("PULSE_SERVER", saved.c_str(), 1);
  else unsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace corvane
