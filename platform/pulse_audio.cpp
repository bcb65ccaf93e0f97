#include "platform/pulse_audio.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "engine/engine_limits.h"
#include "platform/handover_trace.h"

namespace corvane {

namespace {

constexpr uint32_t kFrameBytes = 4;  // stereo, signed 16-bit
constexpr const char* kAppName = "Corvane Metronome";

int64_t NsFor(uint64_t frames) { return static_cast<int64_t>(frames * 1000000000ull / kSampleRate); }

// Holds the main loop's lock: no callback of ours runs meanwhile.
class LoopLock {
 public:
  explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
  LoopLock(const LoopLock&) = delete;
  LoopLock& operator=(const LoopLock&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

void SignalLoop(pa_threaded_mainloop* loop) { pa_threaded_mainloop_signal(loop, 0); }

struct SinkInfo {
  std::string name, description;
};

}  // namespace

// The client's main loop, on a thread of its own, and its connection to the
// server; every device of the back end shares them.
struct PulseAudioBackend::Connection {
  pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
  pa_context* context = nullptr;

  ~Connection() {
    if (!loop) return;
    {
      LoopLock lock(loop);
      DropContextLocked();
    }
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
  }

  std::string Why() const { return context ? pa_strerror(pa_context_errno(context)) : "no PulseAudio client"; }

  void DropContextLocked() {
    if (!context) return;
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
  }

  // Under the loop's lock: a ready connection, made again when the server
  // went away since (it was restarted).
  Result ReadyLocked() {
    if (context && pa_context_get_state(context) == PA_CONTEXT_READY) return rc::Ok;
    DropContextLocked();
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, kAppName);
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "com.corvane.Metronome");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "com.corvane.Metronome");
    context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), kAppName, props);
    pa_proplist_free(props);
    if (!context) return {rc::NoAudioDriver, "PulseAudio: no context"};
    pa_context_set_state_callback(
        context, [](pa_context*, void* l) { SignalLoop(static_cast<pa_threaded_mainloop*>(l)); }, loop);
    // A desktop runs its sound server; starting one here would outlive us.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return Failed();
    for (;;) {
      const pa_context_state_t state = pa_context_get_state(context);
      if (state == PA_CONTEXT_READY) return rc::Ok;
      if (!PA_CONTEXT_IS_GOOD(state)) return Failed();
      pa_threaded_mainloop_wait(loop);
    }
  }

  Result Failed() {
    Result failed{rc::NoAudioDriver, "PulseAudio: " + Why()};
    DropContextLocked();
    return failed;
  }

  // Under the loop's lock: the server's sinks.
  Result SinksLocked(std::vector<SinkInfo>* sinks) {
    if (Result ready = ReadyLocked(); ready.Failed()) return ready;
    struct Listing {
      std::vector<SinkInfo>* sinks;
      pa_threaded_mainloop* loop;
      bool done = false;
    } listing{sinks, loop};
    pa_operation* op = pa_context_get_sink_info_list(
        context,
        [](pa_context*, const pa_sink_info* info, int last, void* data) {
          auto* l = static_cast<Listing*>(data);
          if (last) {
            l->done = true;
            SignalLoop(l->loop);
          } else if (info) {
            l->sinks->push_back({info->name ? info->name : "", info->description ? info->description : ""});
          }
        },
        &listing);
    if (!op) return {rc::NoAudioDevice, "PulseAudio: " + Why()};
    while (!listing.done && pa_operation_get_state(op) == PA_OPERATION_RUNNING) pa_threaded_mainloop_wait(loop);
    pa_operation_unref(op);
    return rc::Ok;
  }
};

namespace {

class PulseDevice : public IdleReleasingDevice {
 public:
  PulseDevice(std::shared_ptr<PulseAudioBackend::Connection> connection, std::string sink,
              const OutputRequest& request, std::chrono::milliseconds idleClose, std::shared_ptr<DeviceCounts> counts)
      : IdleReleasingDevice(*request.source, idleClose, std::move(counts)),
        connection_(std::move(connection)),
        loop_(connection_->loop),
        sink_(std::move(sink)),
        source_(*request.source),
        buffer_(PulseBufferFor(request.periodFrames)) {}

  ~PulseDevice() override {
    EndReleasing();
    LoopLock lock(loop_);
    DropStreamLocked();  // one that failed is not counted open
  }

 private:
  bool IsOpenLocked() const override { return stream_ && !failed_.load(std::memory_order_acquire); }
  bool LostLocked() const override { return failed_.load(std::memory_order_acquire); }

  // A device lost stays lost until it opens again.
  Result OpenLocked() override {
    const bool lost = failed_.load(std::memory_order_acquire);
    Result opened = OpenStreamLocked();
    if (opened.Failed()) failed_.store(lost, std::memory_order_release);
    return opened;
  }

  Result OpenStreamLocked() {
    LoopLock lock(loop_);
    DropStreamLocked();  // one the server ended
    if (Result ready = connection_->ReadyLocked(); ready.Failed()) return ready;
    const pa_sample_spec format{PA_SAMPLE_S16NE, kSampleRate, 2};
    pa_stream* stream = pa_stream_new(connection_->context, "Metronome", &format, nullptr);
    if (!stream) return {rc::DeviceOpenFailed, "PulseAudio: " + connection_->Why()};
    pa_stream_set_state_callback(stream, &PulseDevice::OnState, this);
    pa_stream_set_write_callback(stream, &PulseDevice::OnWrite, this);
    pa_stream_set_underflow_callback(stream, &PulseDevice::OnUnderflow, this);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = buffer_.bufferFrames * kFrameBytes;
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = buffer_.requestFrames * kFrameBytes;
    attr.fragsize = static_cast<uint32_t>(-1);
    // The buffer is the whole latency, the server's own included; the
    // stream's timing is kept up to date and interpolated between updates,
    // so that each period knows when it is heard.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                                      PA_STREAM_AUTO_TIMING_UPDATE);
    mix_.assign(kMaxChunkFrames, 0.0f);
    handed_ = 0;
    soundHeardUntilNs_ = 0;
    afterFlushNs_ = 0;
    failed_ = false;
    stream_ = stream;  // the callbacks may run from here on, under the lock we hold
    if (pa_stream_connect_playback(stream, sink_.empty() ? nullptr : sink_.c_str(), &attr, flags, nullptr, nullptr) <
        0)
      return StreamFailed();
    for (;;) {
      const pa_stream_state_t state = pa_stream_get_state(stream);
      if (state == PA_STREAM_READY) break;
      if (!PA_STREAM_IS_GOOD(state)) return StreamFailed();
      pa_threaded_mainloop_wait(loop_);
    }
    if (const pa_buffer_attr* got = pa_stream_get_buffer_attr(stream)) {
      periodFrames_.store(std::max<uint32_t>(got->minreq / kFrameBytes, 1), std::memory_order_relaxed);
      if (std::getenv("CORVANE_DEBUG_AUDIO"))
        DebugStr("PulseAudio stream: buffer " + std::to_string(got->tlength / kFrameBytes) + " frames, request " +
                 std::to_string(got->minreq / kFrameBytes) + " frames, prebuffer " +
                 std::to_string(got->prebuf / kFrameBytes) + " frames");
    }
    return rc::Ok;
  }

  Result StreamFailed() {
    Result failed{rc::DeviceOpenFailed, "PulseAudio: " + connection_->Why()};
    DebugStr(failed.Message());
    DropStreamLocked();
    return failed;
  }

  void CloseLocked() override {
    LoopLock lock(loop_);
    DropStreamLocked();
    failed_.store(false, std::memory_order_release);
  }

  void DropStreamLocked() {
    if (!stream_) return;
    if (const int underruns = underruns_.exchange(0); underruns > 0 && std::getenv("CORVANE_DEBUG_AUDIO"))
      DebugStr("PulseAudio stream ran dry " + std::to_string(underruns) + " times");
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
  }

  // The callbacks run under the loop's lock.
  void DoSynchronize() override { LoopLock lock(loop_); }

  void DoStartSound(const std::function<void()>& attach) override {
    LoopLock lock(loop_);
    const bool afterSilence = stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY && !source_.Sounding() &&
                              SteadyNowNs() >= soundHeardUntilNs_;
    attach();
    if (!afterSilence) return;
    // Only silence is queued: the server drops it and asks for the buffer
    // anew, which the next call fills from the sound's start. Until that
    // arrives the stream waits (its prebuffer) rather than run on, which
    // would place the sound's first frames in the past and lose them.
    if (pa_operation* op = pa_stream_flush(stream_, nullptr, nullptr)) pa_operation_unref(op);
    if (pa_operation* op = pa_stream_prebuf(stream_, nullptr, nullptr)) pa_operation_unref(op);
    afterFlushNs_ = 1;  // the next write starts the line (NextHeardNs)
  }

  uint32_t DoPeriodFrames() const override { return periodFrames_.load(std::memory_order_relaxed); }
  uint32_t DoLatencyFrames() const override { return latencyFrames_.load(std::memory_order_relaxed); }

  // When the next frame written is heard: the stream's own account while it
  // has one; right after a flush, until its timing is updated, on a line
  // from the first write since, which the sink plays at once (it rewinds
  // for it).
  int64_t NextHeardNs(int64_t now) const {
    pa_usec_t usec = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream_, &usec, &negative) == 0)
      return now + (negative ? -static_cast<int64_t>(usec) : static_cast<int64_t>(usec)) * 1000;
    if (afterFlushNs_ != 0) return std::max(afterFlushNs_, now);
    const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
    return now + (timing ? static_cast<int64_t>(timing->sink_usec) * 1000 : 0);
  }

  static void OnState(pa_stream* stream, void* data) {
    auto* self = static_cast<PulseDevice*>(data);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) self->failed_.store(true, std::memory_order_release);
    SignalLoop(self->loop_);
  }

  static void OnUnderflow(pa_stream*, void* data) {
    static_cast<PulseDevice*>(data)->underruns_.fetch_add(1, std::memory_order_relaxed);
  }

  static void OnWrite(pa_stream* stream, size_t bytes, void* data) {
    static_cast<PulseDevice*>(data)->Write(stream, static_cast<uint32_t>(bytes / kFrameBytes));
  }

  void Write(pa_stream* stream, uint32_t frames) {
    RequestRealtimeOnce();
    const int64_t now = SteadyNowNs();
    int64_t heard = NextHeardNs(now);
    latencyFrames_.store(static_cast<uint32_t>(std::max<int64_t>(0, heard - now) * kSampleRate / 1000000000),
                         std::memory_order_relaxed);
    NoteHandover(handed_, now);
    const ChannelGains gains = Gains();
    while (frames > 0) {
      void* memory = nullptr;
      size_t bytes = size_t{std::min(frames, kMaxChunkFrames)} * kFrameBytes;
      if (pa_stream_begin_write(stream, &memory, &bytes) < 0 || !memory || bytes < kFrameBytes) break;
      const auto n = static_cast<uint32_t>(bytes / kFrameBytes);
      float* mix = mix_.data();
      std::fill_n(mix, n, 0.0f);
      const bool soundedBefore = source_.Sounding();
      source_.Render(mix, n, heard);
      MonoToStereo(mix, n, gains, static_cast<int16_t*>(memory));
      if (pa_stream_write(stream, memory, size_t{n} * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) break;
      heard += NsFor(n);
      if (soundedBefore || source_.Sounding()) soundHeardUntilNs_ = heard;
      if (afterFlushNs_ != 0) afterFlushNs_ = heard;
      handed_ += n;
      frames -= n;
    }
  }

  static constexpr uint32_t kMaxChunkFrames = 8192;

  const std::shared_ptr<PulseAudioBackend::Connection> connection_;
  pa_threaded_mainloop* const loop_;
  const std::string sink_;  // empty: the server's default
  AudioSource& source_;
  const PulseBuffer buffer_;
  pa_stream* stream_ = nullptr;  // changed under both locks (the device's and the loop's)
  std::atomic<bool> failed_{false};
  std::atomic<uint32_t> periodFrames_{buffer_.requestFrames};
  std::atomic<uint32_t> latencyFrames_{buffer_.bufferFrames};
  std::atomic<int> underruns_{0};
  // Under the loop's lock:
  std::vector<float> mix_;
  uint64_t handed_ = 0;             // frames written since the stream opened
  int64_t soundHeardUntilNs_ = 0;   // when the last sound written is heard out
  int64_t afterFlushNs_ = 0;        // since a flush: when the next frame written is heard (1: not yet known)
};

}  // namespace

PulseBuffer PulseBufferFor(uint32_t periodFrames) {
  const uint32_t buffer = std::max(kPulseMinBufferMs * kSampleRate / 1000, 3 * periodFrames);
  return {buffer, std::max(periodFrames, buffer / 4)};
}

std::unique_ptr<PulseAudioBackend> PulseAudioBackend::Connect(std::chrono::milliseconds idleClose) {
  auto connection = std::make_shared<Connection>();
  if (!connection->loop) return nullptr;
  pa_threaded_mainloop_set_name(connection->loop, "corvane-audio");
  if (pa_threaded_mainloop_start(connection->loop) < 0) return nullptr;
  {
    LoopLock lock(connection->loop);
    if (connection->ReadyLocked().Failed()) return nullptr;
  }
  PrepareHandoverTrace();  // the callback must not be the first to touch it
  return std::unique_ptr<PulseAudioBackend>(new PulseAudioBackend(std::move(connection), idleClose));
}

PulseAudioBackend::PulseAudioBackend(std::shared_ptr<Connection> connection, std::chrono::milliseconds idleClose)
    : connection_(std::move(connection)), idleClose_(idleClose) {}

PulseAudioBackend::~PulseAudioBackend() = default;

Result PulseAudioBackend::DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) {
  std::vector<SinkInfo> sinks;
  {
    LoopLock lock(connection_->loop);
    if (Result listed = connection_->SinksLocked(&sinks); listed.Failed()) return listed;
  }
  if (sinks.empty()) return rc::NoAudioDevice;
  devices->push_back({kDefaultDeviceId, "Default output"});
  // Named by description, as SDL2 names them, so that a device chosen
  // through either back end keeps its identifier.
  for (const SinkInfo& sink : sinks)
    devices->push_back({DeviceIdFromName(sink.description), sink.description + " [pulseaudio]"});
  return rc::Ok;
}

Result PulseAudioBackend::DoOpenDevice(const std::string& id, const OutputRequest& request,
                                       std::unique_ptr<AudioDevice>* device) {
  std::string sink;
  if (id != kDefaultDeviceId) {
    std::vector<SinkInfo> sinks;
    LoopLock lock(connection_->loop);
    (void)connection_->SinksLocked(&sinks);
    for (const SinkInfo& s : sinks)
      if (DeviceIdFromName(s.description) == id) sink = s.name;
  }
  *device = std::make_unique<PulseDevice>(connection_, sink, request, idleClose_, counts_);
  return rc::Ok;
}

}  // namespace corvane
