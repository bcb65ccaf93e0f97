#include "platform/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/engine_limits.h"
#include "base/diagnostics.h"

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMaxBuffers = 4;

// The longest period that keeps refills safe for a looping buffer of this
// many frames: a sound server may take two periods back to back, and those
// must never reach the half that waits for its refill, so a period is at
// most a quarter of the ring. Powers of two, as SDL prefers.
uint32_t SafePeriodFor(uint32_t ringFrames) {
  uint32_t period = SdlAudioBackend::kPeriodFrames;
  while (period > 256 && period > ringFrames / 4) period /= 2;
  return period;
}

// The period can be overridden for measurements (bench/live_cost.sh).
uint32_t PeriodOverride() {
  const char* text = std::getenv("CORVANE_SDL_PERIOD");
  const int frames = text ? std::atoi(text) : 0;
  return frames >= 256 && frames <= 8192 ? static_cast<uint32_t>(frames) : 0;
}

// The hand-over trace: preallocated, filled by the callback, read at the end.
struct HandoverTrace {
  static constexpr size_t kCapacity = 1 << 16;
  const bool enabled = std::getenv("CORVANE_TRACE_HANDOVER") != nullptr;
  std::vector<Handover> entries = std::vector<Handover>(enabled ? kCapacity : 0);
  std::atomic<size_t> count{0};

  void Note(uint64_t frames, int64_t ns) {
    if (!enabled) return;
    const size_t i = count.fetch_add(1, std::memory_order_relaxed);
    if (i < kCapacity) entries[i] = {frames, ns};
  }
};

HandoverTrace& Trace() {
  static HandoverTrace trace;
  return trace;
}

// How long the sound of a hand-over waits downstream of SDL. PulseAudio
// takes a period when its buffer of PULSE_LATENCY_MSEC has room for one, so
// the rest of that buffer plays first; ALSA and PipeWire play about one
// period behind; files and the dummy driver at once.
uint32_t OutputDelayFrames(uint32_t periodFrames) {
  const char* driver = SDL_GetCurrentAudioDriver();
  const std::string name = driver ? driver : "";
  if (name == "pulseaudio") {
    const char* text = std::getenv("PULSE_LATENCY_MSEC");
    const long ms = text ? std::strtol(text, nullptr, 10) : 0;
    const long frames = ms * static_cast<long>(kSampleRate) / 1000 - static_cast<long>(periodFrames);
    return static_cast<uint32_t>(std::max(0L, frames));
  }
  if (name == "alsa" || name == "pipewire") return periodFrames;
  return 0;
}

int64_t NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

class SdlDevice;

class SdlBuffer : public SoundBuffer {
 public:
  SdlBuffer(SdlDevice& device, uint32_t bytes) : SoundBuffer(bytes), device_(device), data_(bytes / 2, 0) {}
  ~SdlBuffer() override;

  // Audio callback: adds this buffer's next frames to the mix. No locks, no
  // allocation.
  void MixInto(float* left, float* right, uint32_t frames, int64_t callbackNs);
  bool Playing() const { return playing_.load(std::memory_order_acquire); }

 private:
  Result DoLock(uint32_t offset, uint32_t, int16_t** region) override {
    *region = data_.data() + offset / 2;
    return rc::Ok;
  }
  Result DoUnlock(int16_t*, uint32_t) override {
    unlocks_.fetch_add(1, std::memory_order_release);
    return rc::Ok;
  }
  Result DoSetCurrentPosition(uint32_t byteOffset) override {
    if (playing_.load(std::memory_order_acquire)) return rc::InvalidCall;
    position_.store(byteOffset / 2, std::memory_order_release);
    return rc::Ok;
  }
  Result DoPlay(bool looping) override;
  Result DoStop() override;
  Result DoGetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) override;
  uint32_t DoHandoverBytes() const override;
  bool DoWakeOnHalfTaken(Wakeable* sleeper) override;
  Result DoSetVolume(int32_t volume) override {
    volume_ = volume;
    UpdateGains();
    return rc::Ok;
  }
  Result DoSetPan(int32_t pan) override {
    pan_ = pan;
    UpdateGains();
    return rc::Ok;
  }

  void UpdateGains() {
    ChannelGains g = GainsFor(volume_, pan_);
    gainLeft_.store(g.left, std::memory_order_relaxed);
    gainRight_.store(g.right, std::memory_order_relaxed);
  }

  SdlDevice& device_;
  std::vector<int16_t> data_;
  std::atomic<uint32_t> position_{0};  // ring frame the device takes next
  std::atomic<uint32_t> unlocks_{0};
  std::atomic<bool> playing_{false}, looping_{false};
  int32_t volume_ = 0, pan_ = 0;  // written by the user-interface thread only
  std::atomic<float> gainLeft_{1}, gainRight_{1};
  // When the last hand-over began and how many frames had been handed
  // before it, guarded by a sequence number. Counted from Play rather than
  // around the ring, so that a reader who sleeps long never mistakes how far
  // the sound has gone.
  std::atomic<uint32_t> timingSeq_{0};
  std::atomic<uint64_t> timingTotal_{0};
  std::atomic<int64_t> timingNs_{0};
  std::atomic<uint32_t> startFrame_{0};     // the ring frame Play began at
  std::atomic<uint64_t> lastPlayTotal_{0};  // frames heard, as last told
  std::atomic<uint64_t> handedTotal_{0};    // frames handed since Play
  Wakeable* sleeper_ = nullptr;           // changed only with the callback held
};

class SdlDevice : public AudioDevice {
 public:
  SdlDevice(std::string sdlName, std::chrono::milliseconds idleClose, std::shared_ptr<SdlDeviceCounts> counts)
      : sdlName_(std::move(sdlName)), idleClose_(idleClose), counts_(std::move(counts)) {
    closer_ = std::thread([this] { CloseWhenIdle(); });
  }
  ~SdlDevice() override {
    {
      std::lock_guard lock(mutex_);
      quitting_ = true;
      changed_.notify_all();
    }
    closer_.join();
    Close();
  }

  Result DoCreateBuffer(uint32_t bytes, std::unique_ptr<SoundBuffer>* buffer) override {
    auto created = std::make_unique<SdlBuffer>(*this, bytes);
    std::lock_guard lock(mutex_);
    // A device opened with a longer period than this buffer allows opens
    // again, with the right period, when something plays.
    if (device_ != 0 && bytes > kOneShotLimitBytes && SafePeriodFor(bytes / 2) < openPeriod_) {
      CloseLocked();
    }
    for (auto& slot : buffers_) {
      if (!slot.load()) {
        WithCallbackHeld([&] { slot.store(created.get(), std::memory_order_release); });
        *buffer = std::move(created);
        return rc::Ok;
      }
    }
    return rc::InvalidCall;
  }

  void Unregister(SdlBuffer* buffer) {
    std::lock_guard lock(mutex_);
    for (auto& slot : buffers_)
      if (slot.load() == buffer) WithCallbackHeld([&] { slot.store(nullptr, std::memory_order_release); });
  }

  // Opens the device when it is closed.
  Result EnsureOpen() {
    std::lock_guard lock(mutex_);
    lastActive_ = Clock::now();
    if (device_ != 0) return rc::Ok;
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(Period());
    want.callback = &SdlDevice::Callback;
    want.userdata = this;
    // No allowed changes: SDL hands us exactly this format, so the samples
    // reach the device untouched.
    const auto opening = Clock::now();
    device_ = SDL_OpenAudioDevice(sdlName_.empty() ? nullptr : sdlName_.c_str(), 0, &want, &have, 0);
    if (device_ == 0) {
      const std::string why = SDL_GetError();
      DebugStr("SDL: " + why);
      return {rc::DeviceOpenFailed, why};
    }
    openPeriod_ = want.samples;
    periodFrames_.store(std::max<uint32_t>(have.samples, want.samples), std::memory_order_relaxed);
    outputDelayFrames_.store(OutputDelayFrames(have.samples), std::memory_order_relaxed);
    ++counts_->opens;
    if (std::getenv("CORVANE_DEBUG_SDL"))
      DebugStr("SDL device opened in " +
               std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - opening).count()) +
               " us, period " + std::to_string(have.samples) + " frames");
    SDL_PauseAudioDevice(device_, 0);
    changed_.notify_all();
    return rc::Ok;
  }

  // Frames of one callback: what the device takes at once.
  uint32_t PeriodFrames() const { return periodFrames_.load(std::memory_order_relaxed); }
  // Frames between a callback's hand-over and the sound of its first frame.
  uint32_t DelayFrames() const { return outputDelayFrames_.load(std::memory_order_relaxed); }

  // Runs f while no callback runs (it may change what callbacks read).
  template <typename F>
  void HoldingCallback(F f) {
    std::lock_guard lock(mutex_);
    WithCallbackHeld(f);
  }

  void Touch() {
    std::lock_guard lock(mutex_);
    lastActive_ = Clock::now();
    changed_.notify_all();
  }

 private:
  template <typename F>
  void WithCallbackHeld(F f) {
    if (device_) SDL_LockAudioDevice(device_);
    f();
    if (device_) SDL_UnlockAudioDevice(device_);
  }

  // Looping buffers are larger than this; the tap buffer is not.
  static constexpr uint32_t kOneShotLimitBytes = 8192;

  uint32_t Period() {
    if (uint32_t forced = PeriodOverride()) return forced;
    uint32_t period = SdlAudioBackend::kPeriodFrames;
    for (auto& slot : buffers_)
      if (SdlBuffer* b = slot.load(std::memory_order_acquire); b && b->Size() > kOneShotLimitBytes)
        period = std::min(period, SafePeriodFor(b->Size() / 2));
    return period;
  }

  bool AnyPlaying() {
    for (auto& slot : buffers_)
      if (SdlBuffer* b = slot.load(std::memory_order_acquire); b && b->Playing()) return true;
    return false;
  }

  void Close() {
    std::lock_guard lock(mutex_);
    CloseLocked();
  }

  // Releases the device a few seconds after the last sound: a paused SDL
  // device still keeps the sound server busy.
  void CloseWhenIdle() {
    std::unique_lock lock(mutex_);
    while (!quitting_) {
      if (device_ == 0) {
        changed_.wait(lock);
        continue;
      }
      changed_.wait_for(lock, std::min<std::chrono::milliseconds>(std::chrono::milliseconds(500), idleClose_ / 4));
      if (AnyPlaying()) {
        lastActive_ = Clock::now();
      } else if (device_ != 0 && Clock::now() - lastActive_ > idleClose_) {
        CloseLocked();
      }
    }
  }

  void CloseLocked() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    ++counts_->closes;
  }

  static void Callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<SdlDevice*>(userdata);
    const int64_t now = NowNs();
    auto* out = reinterpret_cast<int16_t*>(stream);
    uint32_t frames = static_cast<uint32_t>(len) / 4;
    constexpr uint32_t kChunk = 1024;
    float left[kChunk], right[kChunk];
    uint32_t done = 0;
    while (done < frames) {
      const uint32_t n = std::min(kChunk, frames - done);
      std::fill_n(left, n, 0.0f);
      std::fill_n(right, n, 0.0f);
      const int64_t chunkNs = now + static_cast<int64_t>(done) * 1000000000 / kSampleRate;
      for (auto& slot : self->buffers_)
        if (SdlBuffer* b = slot.load(std::memory_order_acquire)) b->MixInto(left, right, n, chunkNs);
      for (uint32_t i = 0; i < n; ++i) {
        out[2 * (done + i)] = static_cast<int16_t>(std::lrint(std::clamp(left[i], -32768.0f, 32767.0f)));
        out[2 * (done + i) + 1] = static_cast<int16_t>(std::lrint(std::clamp(right[i], -32768.0f, 32767.0f)));
      }
      done += n;
    }
  }

  std::string sdlName_;
  const std::chrono::milliseconds idleClose_;
  const std::shared_ptr<SdlDeviceCounts> counts_;
  std::mutex mutex_;
  std::condition_variable changed_;
  SDL_AudioDeviceID device_ = 0;
  uint32_t openPeriod_ = 0;
  std::atomic<uint32_t> periodFrames_{SdlAudioBackend::kPeriodFrames};
  std::atomic<uint32_t> outputDelayFrames_{0};
  std::array<std::atomic<SdlBuffer*>, kMaxBuffers> buffers_{};
  Clock::time_point lastActive_ = Clock::now();
  bool quitting_ = false;
  std::thread closer_;
};

SdlBuffer::~SdlBuffer() { device_.Unregister(this); }

uint32_t SdlBuffer::DoHandoverBytes() const { return device_.PeriodFrames() * 2; }

bool SdlBuffer::DoWakeOnHalfTaken(Wakeable* sleeper) {
  device_.HoldingCallback([&] { sleeper_ = sleeper; });
  return true;
}

Result SdlBuffer::DoPlay(bool looping) {
  looping_.store(looping, std::memory_order_relaxed);
  if (playing_.load(std::memory_order_acquire)) return rc::Ok;
  timingSeq_.fetch_add(2, std::memory_order_acq_rel);
  timingNs_.store(0, std::memory_order_relaxed);
  handedTotal_.store(0, std::memory_order_relaxed);
  lastPlayTotal_.store(0, std::memory_order_relaxed);
  startFrame_.store(position_.load(std::memory_order_relaxed), std::memory_order_relaxed);
  playing_.store(true, std::memory_order_release);
  if (Result opened = device_.EnsureOpen(); opened.Failed()) {
    playing_.store(false, std::memory_order_release);
    return opened;
  }
  return rc::Ok;
}

Result SdlBuffer::DoStop() {
  playing_.store(false, std::memory_order_release);
  device_.Touch();
  return rc::Ok;
}

void SdlBuffer::MixInto(float* left, float* right, uint32_t frames, int64_t callbackNs) {
  if (!playing_.load(std::memory_order_acquire)) return;
  (void)unlocks_.load(std::memory_order_acquire);  // pairs with Unlock: written halves are visible
  uint32_t pos = position_.load(std::memory_order_relaxed);
  const auto size = static_cast<uint32_t>(data_.size());
  // Publish where this hand-over starts and when, for the play cursor.
  const uint32_t seq = timingSeq_.load(std::memory_order_relaxed);
  timingSeq_.store(seq + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  timingTotal_.store(handedTotal_.load(std::memory_order_relaxed), std::memory_order_relaxed);
  timingNs_.store(callbackNs, std::memory_order_relaxed);
  timingSeq_.store(seq + 2, std::memory_order_release);

  const bool looping = looping_.load(std::memory_order_relaxed);
  const uint32_t startHalf = size > 1 ? pos / (size / 2) : 0;
  if (looping) Trace().Note(handedTotal_.load(std::memory_order_relaxed), callbackNs);
  const float gl = gainLeft_.load(std::memory_order_relaxed), gr = gainRight_.load(std::memory_order_relaxed);
  uint32_t i = 0;
  for (; i < frames && size > 0; ++i) {
    const float s = data_[pos];
    left[i] += s * gl;
    right[i] += s * gr;
    if (++pos == size) {
      pos = 0;
      if (!looping) {
        playing_.store(false, std::memory_order_release);
        ++i;
        break;
      }
    }
  }
  handedTotal_.fetch_add(i, std::memory_order_relaxed);
  position_.store(pos, std::memory_order_release);
  if (sleeper_ && size > 1 && pos / (size / 2) != startHalf) sleeper_->Wake();
}

Result SdlBuffer::DoGetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) {
  const uint32_t size = static_cast<uint32_t>(data_.size());
  *writeCursor = position_.load(std::memory_order_acquire) * 2;
  const uint64_t handed = handedTotal_.load(std::memory_order_acquire);
  uint64_t before;
  uint32_t seq1, seq2;
  int64_t ns;
  do {
    seq1 = timingSeq_.load(std::memory_order_acquire);
    before = timingTotal_.load(std::memory_order_relaxed);
    ns = timingNs_.load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    seq2 = timingSeq_.load(std::memory_order_relaxed);
  } while (seq1 != seq2 || (seq1 & 1));
  uint64_t heard = lastPlayTotal_.load(std::memory_order_relaxed);
  if (ns != 0 && playing_.load(std::memory_order_acquire)) {
    // Between callbacks the clock moves the estimate on from the first frame
    // of the last one; it never runs ahead of what was handed, and never
    // steps back (a late callback must not repeat beats).
    const int64_t elapsed = (NowNs() - ns) * kSampleRate / 1000000000 - device_.DelayFrames();
    const int64_t estimate = std::min<int64_t>(static_cast<int64_t>(before) + elapsed, static_cast<int64_t>(handed));
    if (estimate > static_cast<int64_t>(heard)) heard = static_cast<uint64_t>(estimate);
  }
  lastPlayTotal_.store(heard, std::memory_order_relaxed);
  *playCursor = size ? static_cast<uint32_t>((startFrame_.load(std::memory_order_relaxed) + heard) % size) * 2 : 0;
  return rc::Ok;
}

}  // namespace

void PrepareAudioEnvironment() { setenv("PULSE_LATENCY_MSEC", std::to_string(kPulseLatencyMs).c_str(), 0); }

std::vector<Handover> TakeHandoverTrace() {
  HandoverTrace& t = Trace();
  std::vector<Handover> taken(t.entries.begin(),
                              t.entries.begin() + static_cast<long>(std::min(t.count.load(), t.entries.size())));
  t.count = 0;
  return taken;
}

SdlAudioBackend::SdlAudioBackend(std::chrono::milliseconds idleClose) : idleClose_(idleClose) {
  // SIGINT and SIGTERM belong to the program, which saves before it ends.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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

Result SdlAudioBackend::DoOpenDevice(const std::string& id, std::unique_ptr<AudioDevice>* device) {
  if (!initialised_) return rc::NoAudioDriver;
  std::string sdlName;
  if (id != kDefaultDeviceId) {
    const int count = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < count; ++i)
      if (const char* name = SDL_GetAudioDeviceName(i, 0); name && DeviceIdFromName(name) == id) sdlName = name;
  }
  // Opened when something first plays (about 2 ms): a program that is only
  // started keeps neither the device nor the sound server busy.
  *device = std::make_unique<SdlDevice>(sdlName, idleClose_, counts_);
  return rc::Ok;
}

}  // namespace corvane
