#include "platform/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/engine_limits.h"
#include "engine/output_clock.h"
#include "base/diagnostics.h"
#include "platform/handover_trace.h"

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

// Whether the user set PULSE_LATENCY_MSEC (PrepareAudioEnvironment).
std::atomic<bool> userServerLatency{false};

// The period can be overridden for measurements.
uint32_t PeriodOverride() {
  const char* text = std::getenv("CORVANE_SDL_PERIOD");
  const int frames = text ? std::atoi(text) : 0;
  return frames >= 64 && frames <= 8192 ? static_cast<uint32_t>(frames) : 0;
}

long ServerLatencyMsInUse(uint32_t periodFrames) {
  if (!userServerLatency) return ServerLatencyMs(periodFrames);
  const char* text = std::getenv("PULSE_LATENCY_MSEC");
  return text ? std::strtol(text, nullptr, 10) : 0;
}

// The most frames the device holds ahead of a callback. PulseAudio asks for
// a period when its buffer has room for one, so the rest of that buffer
// plays first; ALSA and PipeWire play about one period behind; files and the
// dummy driver at once.
uint32_t LatencyFramesFor(uint32_t periodFrames) {
  const char* driver = SDL_GetCurrentAudioDriver();
  const std::string name = driver ? driver : "";
  if (name == "pulseaudio") {
    const long frames = ServerLatencyMsInUse(periodFrames) * static_cast<long>(kSampleRate) / 1000 - static_cast<long>(periodFrames);
    return static_cast<uint32_t>(std::max(0L, frames));
  }
  if (name == "alsa" || name == "pipewire") return periodFrames;
  return 0;
}

class SdlDevice : public IdleReleasingDevice {
 public:
  SdlDevice(std::string sdlName, const OutputRequest& request, std::chrono::milliseconds idleClose,
            std::shared_ptr<DeviceCounts> counts)
      : IdleReleasingDevice(*request.source, idleClose, std::move(counts)),
        sdlName_(std::move(sdlName)),
        source_(*request.source),
        requestedPeriod_(PeriodOverride() ? PeriodOverride() : request.periodFrames) {}
  ~SdlDevice() override { EndReleasing(); }

 private:
  bool IsOpenLocked() const override { return device_ != 0; }

  Result OpenLocked() override {
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(requestedPeriod_);
    want.callback = &SdlDevice::Callback;
    want.userdata = this;
    if (!userServerLatency) {
      // Read by the PulseAudio client as the stream connects, below. The
      // variable exists from the start, so that replacing its value never
      // moves the environment under another thread.
      setenv("PULSE_LATENCY_MSEC", std::to_string(ServerLatencyMs(requestedPeriod_)).c_str(), 1);
    }
    // The mix of the longest period SDL may ask for, made before the
    // callback can run.
    mix_.assign(std::max<uint32_t>(requestedPeriod_, 8192), 0.0f);
    handed_ = 0;
    clock_.Restart();
    // No allowed changes: SDL hands us exactly this format, so the samples
    // reach the device untouched.
    const auto opening = Clock::now();
    device_ = SDL_OpenAudioDevice(sdlName_.empty() ? nullptr : sdlName_.c_str(), 0, &want, &have, 0);
    if (device_ == 0) {
      const std::string why = SDL_GetError();
      DebugStr("SDL: " + why);
      return {rc::DeviceOpenFailed, why};
    }
    periodFrames_.store(have.samples, std::memory_order_relaxed);
    latencyFrames_.store(LatencyFramesFor(have.samples), std::memory_order_relaxed);
    if (std::getenv("CORVANE_DEBUG_SDL"))
      DebugStr("SDL device opened in " +
               std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - opening).count()) +
               " us, period " + std::to_string(have.samples) + " frames, latency " +
               std::to_string(latencyFrames_.load()) + " frames");
    SDL_PauseAudioDevice(device_, 0);
    return rc::Ok;
  }

  void CloseLocked() override {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

  void DoSynchronize() override {
    std::lock_guard lock(mutex_);
    // SDL holds this lock around every callback.
    if (device_ != 0) {
      SDL_LockAudioDevice(device_);
      SDL_UnlockAudioDevice(device_);
    }
  }

  uint32_t DoPeriodFrames() const override { return periodFrames_.load(std::memory_order_relaxed); }
  uint32_t DoLatencyFrames() const override { return latencyFrames_.load(std::memory_order_relaxed); }

  static void Callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<SdlDevice*>(userdata);
    self->RequestRealtimeOnce();
    const int64_t now = SteadyNowNs();
    auto* out = reinterpret_cast<int16_t*>(stream);
    const uint32_t frames = static_cast<uint32_t>(len) / 4;
    const uint64_t latency = self->latencyFrames_.load(std::memory_order_relaxed);
    const ChannelGains gains = self->Gains();
    NoteHandover(self->handed_, now);
    const int64_t heard = self->clock_.Handed(now, frames, static_cast<uint32_t>(latency));
    const auto chunk = static_cast<uint32_t>(self->mix_.size());
    for (uint32_t done = 0; done < frames;) {
      const uint32_t n = std::min(chunk, frames - done);
      float* mix = self->mix_.data();
      std::fill_n(mix, n, 0.0f);
      self->source_.Render(mix, n, heard + static_cast<int64_t>(done * 1000000000ull / kSampleRate));
      MonoToStereo(mix, n, gains, out + 2 * size_t{done});
      done += n;
    }
    self->handed_ += frames;
  }

  const std::string sdlName_;
  AudioSource& source_;
  const uint32_t requestedPeriod_;
  SDL_AudioDeviceID device_ = 0;
  std::atomic<uint32_t> periodFrames_{requestedPeriod_};
  std::atomic<uint32_t> latencyFrames_{0};
  std::vector<float> mix_;  // the callback's, sized while it cannot run
  uint64_t handed_ = 0;     // the callback's: frames handed since the device opened
  OutputClock clock_{kSampleRate};  // the callback's
};

}  // namespace

int ServerLatencyMs(uint32_t periodFrames) {
  return std::max(kMinServerLatencyMs, static_cast<int>(kServerPeriods * uint64_t{periodFrames} * 1000 / kSampleRate));
}

void PrepareAudioEnvironment() {
  if (std::getenv("PULSE_LATENCY_MSEC")) {
    userServerLatency = true;
  } else {
    setenv("PULSE_LATENCY_MSEC", "0000", 0);
  }
}

SdlAudioBackend::SdlAudioBackend(std::chrono::milliseconds idleClose) : idleClose_(idleClose) {
  // SIGINT and SIGTERM belong to the program, which saves before it ends.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The audio thread renders: real-time scheduling where the system allows
  // it (SDL falls back to a raised priority otherwise), so that a busy
  // machine does not make it late.
  SDL_SetHint(SDL_HINT_THREAD_FORCE_REALTIME_TIME_CRITICAL, "1");
  PrepareHandoverTrace();  // the callback must not be the first to touch it
  initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result SdlAudioBackend::DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) {
  if (!initialised_) {
    const std::string why = SDL_GetError();
    DebugStr("SDL audio: " + why);
    return {rc::NoAudioDriver, why};
  }
  const int count = SDL_GetNumAudioDevices(0);
  if (count <= 0) return rc::NoAudioDevice;
  const char* driver = SDL_GetCurrentAudioDriver();
  devices->push_back({kDefaultDeviceId, "Default output"});
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 0);
    if (!name) continue;
    devices->push_back({DeviceIdFromName(name), std::string(name) + " [" + (driver ? driver : "?") + "]"});
  }
  return rc::Ok;
}

Result SdlAudioBackend::DoOpenDevice(const std::string& id, const OutputRequest& request,
                                     std::unique_ptr<AudioDevice>* device) {
  if (!initialised_) return rc::NoAudioDriver;
  std::string sdlName;
  if (id != kDefaultDeviceId) {
    const int count = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < count; ++i)
      if (const char* name = SDL_GetAudioDeviceName(i, 0); name && DeviceIdFromName(name) == id) sdlName = name;
  }
  // Opened when something first plays (about 2 ms): a program that is only
  // started keeps neither the device nor the sound server busy.
  *device = std::make_unique<SdlDevice>(sdlName, request, idleClose_, counts_);
  return rc::Ok;
}

}  // namespace corvane
