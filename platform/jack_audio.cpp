/*
 * Renders a source into JACK through one client per backend, which the backend shares with each
 * device it opens. A device registers its ports and callbacks, then activates the client. JACK's
 * process thread then renders audio and exchanges MIDI; when following or leading, it also reads
 * or writes the transport position. Notifications from JACK's other threads reach the device only
 * through the client's mutex-guarded pointer. A counter that is odd during each process or
 * timebase call lets Synchronize wait out a running cycle. A sample-rate change or a server
 * shutdown marks the device lost, and from then on it plays silence.
 */
#include "platform/jack_audio.h"


#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "base/diagnostics.h"
#include "engine/midi_out.h"
#include "platform/idle_device.h"
#include "platform/jack_library.h"

namespace corvane {

namespace {
// libjack writes every failed connection attempt to standard error; without
// a server that is no error of ours.
void Quiet(const char*) {}

// Opened before any client exists (JackAudioBackend::Connect).
const JackLibrary& Jack() { return *OpenJackLibrary(); }
}  // namespace

class JackDevice;

// The client and what reaches it from JACK's own threads.
struct JackAudioBackend::Client {
  // Opened by Connect and closed only by ~Client, so it outlives every device, each of which holds
  // the Client through a shared pointer.
  jack_client_t* handle = nullptr;
  std::mutex mutex;             // guards device against its destruction
  JackDevice* device = nullptr;  // the open device, if any
  std::atomic<uint32_t> xruns{0};
  std::atomic<bool> gone{false};  // the server shut the client down

  ~Client() {
    if (handle) Jack().jack_client_close(handle);
  }
};

class JackDevice final : public AudioDevice {
 public:
  using Client = JackAudioBackend::Client;

  // The rate is fixed here, and OnSampleRate compares against it: the device never adopts a new
  // rate and is lost instead. The xrun count taken here is the zero for DoXruns.
  JackDevice(std::shared_ptr<Client> client, AudioSource& source)
      : client_(std::move(client)), source_(source), rate_(Jack().jack_get_sample_rate(client_->handle)),
        xrunsAtOpen_(client_->xruns.load()) {
    period_.store(Jack().jack_get_buffer_size(client_->handle));
  }

  // Undoes whatever Open got to. Deactivating stops the process callback before the ports it
  // writes are unregistered. Clearing the device pointer under the mutex keeps later notifications
  // from reaching this object.
  ~JackDevice() override {
    if (mode_.load() == TransportMode::Lead) Jack().jack_release_timebase(client_->handle);
    if (active_) Jack().jack_deactivate(client_->handle);
    if (port_) Jack().jack_port_unregister(client_->handle, port_);
    if (midiPort_) Jack().jack_port_unregister(client_->handle, midiPort_);
    if (midiInPort_) Jack().jack_port_unregister(client_->handle, midiInPort_);
    const std::lock_guard lock(client_->mutex);
    client_->device = nullptr;
  }

  // Any failure returns early, with what was made so far recorded in the members; the destructor
  // undoes it when DoOpenDevice drops the device.
  Result Open(const JackOptions& options) {
    jack_client_t* c = client_->handle;
    port_ = Jack().jack_port_register(c, "out", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    if (!port_) return {rc::DeviceOpenFailed, "JACK refused the output port"};
    if (options.midiOut) {
      midiPort_ = Jack().jack_port_register(c, "midi_out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
      if (!midiPort_) return {rc::DeviceOpenFailed, "JACK refused the MIDI output port"};
    }
    if (options.midiIn) {
      midiInPort_ = Jack().jack_port_register(c, "midi_in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
      if (!midiInPort_) return {rc::DeviceOpenFailed, "JACK refused the MIDI input port"};
    }
    // Process gets this device, since deactivation stops it before the device goes. The
    // notification callbacks get the Client instead and reach the device only through its guarded
    // pointer.
    if (Jack().jack_set_process_callback(c, &JackDevice::Process, this) || Jack().jack_set_xrun_callback(c, &OnXrun, client_.get()) ||
        Jack().jack_set_sample_rate_callback(c, &OnSampleRate, client_.get()) ||
        Jack().jack_set_buffer_size_callback(c, &OnBufferSize, client_.get()))
      return {rc::DeviceOpenFailed, "JACK refused the client's callbacks"};
    Jack().jack_on_info_shutdown(c, &OnShutdown, client_.get());
    {
      // Published before activation, so a rate change or shutdown reported as soon as the client
      // runs already finds the device.
      const std::lock_guard lock(client_->mutex);
      client_->device = this;
    }
    if (Jack().jack_activate(c)) return {rc::DeviceOpenFailed, "JACK did not activate the client"};
    active_ = true;
    if (options.connect) ConnectToPlayback();
    if (midiPort_ && !options.midiConnect.empty() &&
        Jack().jack_connect(c, Jack().jack_port_name(midiPort_), options.midiConnect.c_str()) != 0)
      return {rc::DeviceOpenFailed, "JACK has no MIDI input " + options.midiConnect + " to connect to"};
    if (midiInPort_ && !options.midiInConnect.empty() &&
        Jack().jack_connect(c, options.midiInConnect.c_str(), Jack().jack_port_name(midiInPort_)) != 0)
      return {rc::DeviceOpenFailed, "JACK has no MIDI output " + options.midiInConnect + " to connect from"};
    return rc::Ok;
  }

 private:
  static int Process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<JackDevice*>(arg);
    // Odd while rendering: Synchronize waits for an even count.
    self->cycles_.fetch_add(1, std::memory_order_seq_cst);
    auto* out = static_cast<float*>(Jack().jack_port_get_buffer(self->port_, frames));
    // Zeroed first, so that a lost device, which skips rendering, hands JACK silence.
    std::fill(out, out + frames, 0.0f);
    // After a loss, neither incoming MIDI nor the source is touched; only the MIDI output below
    // still runs, with an emptied buffer.
    if (!self->lost_.load(std::memory_order_acquire)) {
      if (self->midiInPort_) self->ReceiveMidi(frames);
      if (self->mode_.load(std::memory_order_acquire) == TransportMode::Off) {
        self->source_.Render(out, frames, self->HeardNs());
      } else {
        jack_position_t position;
        TransportCycle cycle;
        cycle.rolling = Jack().jack_transport_query(self->client_->handle, &position) == JackTransportRolling;
        cycle.frame = position.frame;
        // Another client's bars and beats, when it is the timebase master.
        if (self->mode_.load(std::memory_order_relaxed) == TransportMode::Follow && (position.valid & JackPositionBBT)) {
          cycle.bars = true;
          cycle.bar = position.bar;
          cycle.beat = position.beat;
          cycle.tick = position.tick;
          cycle.ticksPerBeat = position.ticks_per_beat;
          cycle.beatsPerBar = position.beats_per_bar;
          cycle.beatType = position.beat_type;
          cycle.bpm = position.beats_per_minute;
        }
        self->source_.RenderCycle(out, frames, self->HeardNs(), cycle);
      }
      const ChannelGains g = self->Gains();
      // One port: the balance does not make it quieter.
      const float gain = std::max(g.left, g.right) / 32768.0f;
      // Samples are clipped to the 16-bit range and divided by 32768 along with the gain: with a
      // larger gain of 1, a rendered 16384 leaves as 0.5.
      for (jack_nframes_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -32768.0f, 32767.0f) * gain;
    }
    if (self->midiPort_) self->SendMidi(frames);
    self->cycles_.fetch_add(1, std::memory_order_seq_cst);
    return 0;
  }

  // The period's MIDI, at the frames of the period's audio: both go out
  // through the graph together.
  void SendMidi(jack_nframes_t frames) {
    void* buffer = Jack().jack_port_get_buffer(midiPort_, frames);
    // JACK's MIDI output buffer has to be cleared every cycle, even when nothing is written.
    Jack().jack_midi_clear_buffer(buffer);
    midi_.Clear();
    if (!lost_.load(std::memory_order_acquire)) source_.TakeMidi(frames, &midi_);
    // Messages timed at or past the period's end are dropped, and a failed write is ignored.
    for (const MidiMessage& m : midi_)
      if (m.frame < frames) (void)Jack().jack_midi_event_write(buffer, m.frame, m.bytes.data(), m.size);
  }

  // What arrived for this cycle, at its frames, before it is rendered. A
  // message longer than three bytes (system exclusive) means nothing to us.
  void ReceiveMidi(jack_nframes_t frames) {
    void* buffer = Jack().jack_port_get_buffer(midiInPort_, frames);
    midiIn_.Clear();
    const uint32_t count = Jack().jack_midi_get_event_count(buffer);
    for (uint32_t i = 0; i < count; ++i) {
      jack_midi_event_t event;
      // Unreadable and empty events are skipped as well; kept ones carry their frame offset within
      // the cycle.
      if (Jack().jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0 || event.size > 3) continue;
      MidiMessage m;
      m.frame = event.time;
      m.size = static_cast<uint8_t>(event.size);
      std::copy_n(event.buffer, event.size, m.bytes.begin());
      midiIn_.Add(m);
    }
    if (midiIn_.Size() > 0) source_.GiveMidi(midiIn_);
  }

  // When the first frame of this cycle is heard: the cycle's start, on
  // JACK's clock put on ours, plus the latency JACK reports from our port to
  // the speakers.
  int64_t HeardNs() const {
    int64_t heard = SteadyNowNs();
    jack_nframes_t frames;
    jack_time_t now, next;
    float periodUs;
    // jack_get_cycle_times gives the cycle's start in microseconds on JACK's clock. The time since
    // then, scaled to nanoseconds, is taken off our steady now; if the call fails, now stands for
    // the start.
    if (Jack().jack_get_cycle_times(client_->handle, &frames, &now, &next, &periodUs) == 0)
      heard -= static_cast<int64_t>(Jack().jack_get_time() - now) * 1000;
    jack_latency_range_t range;
    // The worst case of the range is used, and it is kept for DoLatencyFrames as a side effect.
    Jack().jack_port_get_latency_range(port_, JackPlaybackLatency, &range);
    latency_.store(range.max, std::memory_order_relaxed);
    // Frames become nanoseconds at the device's rate: 1024 frames at 48,000 Hz add 21,333,333 ns.
    return heard + static_cast<int64_t>(uint64_t{range.max} * 1000000000ull / rate_);
  }

  // Leading: our bars, beats and tempo at the frame JACK asks about (in the
  // process thread, where Synchronize waits for it as for a period).
  static void Timebase(jack_transport_state_t, jack_nframes_t, jack_position_t* pos, int, void* arg) {
    auto* self = static_cast<JackDevice*>(arg);
    // Two bumps, like Process, so a Synchronize that sees an odd count here waits for this call
    // too.
    self->cycles_.fetch_add(1, std::memory_order_seq_cst);
    BarBeat b;
    // When the source has no bar and beat for the frame, pos is returned unchanged.
    if (self->source_.BarBeatAt(pos->frame, &b)) {
      pos->valid = JackPositionBBT;
      pos->bar = b.bar;
      pos->beat = b.beat;
      pos->tick = static_cast<int32_t>(b.tick);
      pos->ticks_per_beat = BarBeat::kTicksPerBeat;
      pos->beats_per_bar = static_cast<float>(b.beatsPerBar);
      pos->beat_type = static_cast<float>(b.beatType);
      // Ticks before the bar's first beat, with bars counted from 1: bar 3 of a 4-beat bar starts
      // 8 beats' worth of ticks in.
      pos->bar_start_tick = (b.bar - 1) * b.beatsPerBar * BarBeat::kTicksPerBeat;
      pos->beats_per_minute = b.bpm;
    }
    self->cycles_.fetch_add(1, std::memory_order_seq_cst);
  }

  // From JACK's notification thread.
  static int OnXrun(void* arg) {
    static_cast<Client*>(arg)->xruns.fetch_add(1, std::memory_order_relaxed);
    return 0;
  }
  static int OnBufferSize(jack_nframes_t frames, void* arg) {
    auto* client = static_cast<Client*>(arg);
    const std::lock_guard lock(client->mutex);
    // The period can change while the device runs; DoPeriodFrames reads this value.
    if (client->device) client->device->period_.store(frames);
    return 0;
  }
  // What was rendered for one rate would play at the wrong speed.
  static int OnSampleRate(jack_nframes_t rate, void* arg) {
    auto* client = static_cast<Client*>(arg);
    const std::lock_guard lock(client->mutex);
    if (client->device && rate != client->device->rate_) client->device->Lose();
    return 0;
  }
  static void OnShutdown(jack_status_t, const char*, void* arg) {
    auto* client = static_cast<Client*>(arg);
    // Set before waiting for the mutex, so DoSynchronize's wait, enumeration and new opens see the
    // server gone at once.
    client->gone.store(true);
    const std::lock_guard lock(client->mutex);
    if (client->device) client->device->Lose();
  }

  // Under the client's mutex, which Synchronize takes too.
  void Lose() {
    // The exchange makes OutputLost reach the source once, however many rate and shutdown
    // notifications arrive.
    if (lost_.exchange(true)) return;
    source_.OutputLost();
  }

  void ConnectToPlayback() {
    const char** ports = Jack().jack_get_ports(client_->handle, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsPhysical | JackPortIsInput);
    if (!ports) return;
    // The one mono port feeds the first two physical playback inputs, or just one if only one
    // exists; failed connections are ignored.
    for (int i = 0; i < 2 && ports[i]; ++i) (void)Jack().jack_connect(client_->handle, Jack().jack_port_name(port_), ports[i]);
    Jack().jack_free(ports);
  }

  Result DoActivate() override {
    // Nothing to open, since the client stays active: activation only reports a loss or a vanished
    // server.
    if (lost_.load() || client_->gone.load()) return {rc::BufferLost, "the JACK server is gone"};
    return rc::Ok;
  }
  void DoSynchronize() override {
    // A cycle that has begun ends within a period, unless the server is gone.
    const uint64_t seen = cycles_.fetch_add(0, std::memory_order_seq_cst);
    if (seen % 2 == 1)
      while (cycles_.load(std::memory_order_seq_cst) == seen && !client_->gone.load())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const std::lock_guard lock(client_->mutex);  // and a loss being told ends
  }
  uint32_t DoPeriodFrames() const override { return period_.load(); }
  uint32_t DoLatencyFrames() const override { return latency_.load(std::memory_order_relaxed); }
  uint32_t DoSampleRate() const override { return rate_; }
  uint32_t DoXruns() const override { return client_->xruns.load() - xrunsAtOpen_; }
  bool DoHasTransport() const override { return true; }
  Result DoSetTransportMode(TransportMode mode) override {
    // The timebase callback is registered only on entering Lead, unconditionally (the 0), and
    // released only on leaving it; moving between Off and Follow touches nothing in JACK.
    const TransportMode was = mode_.exchange(mode);
    if (mode == TransportMode::Lead && was != TransportMode::Lead &&
        Jack().jack_set_timebase_callback(client_->handle, 0, &Timebase, this) != 0)
      return {rc::DeviceOpenFailed, "JACK did not let us lead its transport"};
    if (was == TransportMode::Lead && mode != TransportMode::Lead) Jack().jack_release_timebase(client_->handle);
    return rc::Ok;
  }
  void DoRollTransport(bool roll) override {
    // These are requests to JACK's transport; later cycles see the change through
    // jack_transport_query.
    if (roll)
      Jack().jack_transport_start(client_->handle);
    else
      Jack().jack_transport_stop(client_->handle);
  }

  const std::shared_ptr<Client> client_;
  AudioSource& source_;
  const uint32_t rate_;
  const uint32_t xrunsAtOpen_;
  jack_port_t* port_ = nullptr;
  jack_port_t* midiPort_ = nullptr;
  jack_port_t* midiInPort_ = nullptr;
  MidiPeriod midi_, midiIn_;  // the process thread's
  bool active_ = false;
  std::atomic<uint64_t> cycles_{0};
  std::atomic<bool> lost_{false};
  std::atomic<uint32_t> period_{0};
  std::atomic<TransportMode> mode_{TransportMode::Off};
  mutable std::atomic<uint32_t> latency_{0};
};

std::unique_ptr<JackAudioBackend> JackAudioBackend::Connect(const JackOptions& options) {
  // No server or no library means no backend, and the library is checked before any of its
  // functions is used.
  if (!JackServerMayRun() || !OpenJackLibrary()) return nullptr;
  Jack().jack_set_error_function(&Quiet);
  Jack().jack_set_info_function(&Quiet);
  jack_status_t status;
  auto client = std::make_shared<Client>();
  // With JackNoStartServer, a missing server makes the open fail instead of starting one, and the
  // Client then has nothing to close.
  client->handle = Jack().jack_client_open(options.clientName.c_str(), JackNoStartServer, &status);
  if (!client->handle) return nullptr;
  return std::unique_ptr<JackAudioBackend>(new JackAudioBackend(std::move(client), options));
}

JackAudioBackend::JackAudioBackend(std::shared_ptr<Client> client, JackOptions options)
    : client_(std::move(client)), options_(std::move(options)) {}

JackAudioBackend::~JackAudioBackend() = default;

Result JackAudioBackend::DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) {
  if (!client_->gone.load()) devices->push_back({kJackDeviceId, kJackDeviceName});
  return rc::Ok;
}

Result JackAudioBackend::DoOpenDevice(const std::string& id, const OutputRequest& request,
                                      std::unique_ptr<AudioDevice>* device) {
  if (id != kJackDeviceId) return {rc::DeviceOpenFailed, "JACK has no device " + id};
  if (client_->gone.load()) return {rc::DeviceOpenFailed, "the JACK server is gone"};
  if (!request.source) return rc::InvalidArg;
  // The device shares the backend's Client; if Open fails, dropping the device here undoes what
  // was registered.
  auto opened = std::make_unique<JackDevice>(client_, *request.source);
  if (Result r = opened->Open(options_); r.Failed()) return r;
  *device = std::move(opened);
  return rc::Ok;
}

}  // namespace corvane
