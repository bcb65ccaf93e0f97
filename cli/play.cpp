// "devices" and "play": the live engine from the command line.
#include "cli/play.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "base/diagnostics.h"
#include "cli/render_setup.h"
#include "engine/audio_engine.h"
#include "engine/engine_ui.h"
#include "engine/heard_queue.h"
#include "engine/session_timeline.h"
#include "platform/handover_trace.h"
#include "platform/alsa_midi.h"
#include "platform/link_session.h"
#include "platform/system_audio.h"
#include "settings/settings_store.h"

namespace corvane::cli {
namespace {

std::atomic<bool> interrupted{false};

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Takes the engine's notifications on the device's thread; the main thread
// prints each beat as it is heard, with its time from the first sample.
class PrintingUi : public EngineUi {
 public:
  explicit PrintingUi(const AudioEngine& engine) : engine_(engine) {}
  void BeatUpdate(const ShownBeatEvent& beat) override { events_.Push(HeardEvent::OfBeat(beat)); }
  void ShowStoppedPicture(uint32_t serial, int64_t heardNs) override {
    events_.Push(HeardEvent::OfEnd(serial, heardNs));
  }
  // At the start on this thread; when the device is lost, on one of its own.
  void PlaybackFailed(uint32_t) override {
    lost = true;
    fadeoutEnded = true;
  }

  // Prints what has been heard, then sleeps until the next event is heard
  // or the deadline passes; the interrupt flag is looked at in between.
  void PrintAndWait(std::chrono::steady_clock::time_point deadline) {
    const int64_t start = engine_.Status().PlayStartTicks.load();
    const auto next = events_.TakeDue(NowNs(), [&](const HeardEvent& e) {
      if (e.kind == HeardEvent::Kind::Ended) {
        fadeoutEnded = true;
        return;
      }
      std::printf("%lld %d %d\n", static_cast<long long>((e.heardNs - start) / 1000000), e.beat.cell, e.beat.kind);
      if (traceBeats)
        std::fprintf(stderr, "# heard %lld %d %d\n", static_cast<long long>(e.heardNs), e.beat.cell, e.beat.kind);
    });
    std::fflush(stdout);
    // Until the next event is heard; with none waiting, no longer than the
    // device's latency, which any event rendered meanwhile is heard after.
    using namespace std::chrono;
    const auto now = steady_clock::now();
    const AudioDevice* device = engine_.Device();
    const auto latency = nanoseconds(device ? uint64_t{device->LatencyFrames()} * 1000000000ull / kSampleRate : 0);
    auto until = next ? steady_clock::time_point(nanoseconds(*next))
                      : now + std::max<steady_clock::duration>(milliseconds(10), latency);
    std::this_thread::sleep_until(std::min({until, deadline, now + milliseconds(250)}));
  }

  std::atomic<bool> fadeoutEnded{false};
  std::atomic<bool> lost{false};
  bool traceBeats = false;  // each beat's heard time on the steady clock, too

 private:
  const AudioEngine& engine_;
  HeardQueue events_;
};

}  // namespace

int Devices(ArgReader& args) {
  if (!args.Done()) throw UsageError("devices takes no options");
  const std::unique_ptr<AudioBackend> backend = SystemAudioBackend();
  std::vector<AudioDeviceInfo> devices;
  Result listed = backend->EnumerateDevices(&devices);
  if (listed.Ok() && devices.empty()) listed = rc::NoAudioDevice;
  if (listed.Failed()) {
    std::fprintf(stderr, "corvane-cli: no audio output device (%s)\n", listed.Message().c_str());
    return 1;
  }
  for (const AudioDeviceInfo& d : devices) std::printf("%s %s\n", d.id.c_str(), d.name.c_str());
  return 0;
}

int Play(ArgReader& args) {
  RenderSetup setup;
  std::string device = kDefaultDeviceId;
  int factor = 4, volume = 0, pan = 0;
  double idleAfter = 0;
  JackOptions jack;
  TransportMode transport = TransportMode::Off;
  bool link = false, linkFollow = false, shareStartStop = true;
  bool midiClock = false, midiNotes = false, midiFollow = false;
  double midiDelay = 0;
  double quantum = 0;
  while (!args.Done()) {
    std::string o = args.Next();
    if (o == "--device") {
      device = args.Value(o);
    } else if (o == "--jack-name") {
      jack.clientName = args.Value(o);
      if (jack.clientName.empty() || jack.clientName.size() > 60)
        throw UsageError("--jack-name takes a name of 1 to 60 characters");
    } else if (o == "--no-connect") {
      jack.connect = false;
    } else if (o == "--transport") {
      const std::string mode = args.Value(o);
      if (mode == "off")
        transport = TransportMode::Off;
      else if (mode == "follow")
        transport = TransportMode::Follow;
      else if (mode == "lead")
        transport = TransportMode::Lead;
      else
        throw UsageError("--transport takes off, follow or lead");
    } else if (o == "--midi-clock") {
      midiClock = jack.midiOut = true;
    } else if (o == "--midi-notes") {
      midiNotes = jack.midiOut = true;
    } else if (o == "--midi-out") {
      jack.midiConnect = args.Value(o);
      if (jack.midiConnect.empty()) throw UsageError("--midi-out takes a JACK port's name");
    } else if (o == "--midi-in") {
      jack.midiInConnect = args.Value(o);
      jack.midiIn = true;
      if (jack.midiInConnect.empty()) throw UsageError("--midi-in takes a JACK port's name");
    } else if (o == "--midi-follow") {
      midiFollow = jack.midiIn = true;
    } else if (o == "--midi-delay") {
      midiDelay = ParseNumber(o, args.Value(o));
      if (!(midiDelay >= 0 && midiDelay <= 250)) throw UsageError("--midi-delay must lie between 0 and 250 ms");
    } else if (o == "--link") {
      link = true;
    } else if (o == "--link-follow") {
      link = linkFollow = true;
    } else if (o == "--no-start-stop-sync") {
      shareStartStop = false;
    } else if (o == "--quantum") {
      quantum = ParseNumber(o, args.Value(o));
      if (!(quantum >= 1 && quantum <= 64)) throw UsageError("--quantum must lie between 1 and 64 beats");
    } else if (o == "--buffer-factor") {
      long long f = ParseInteger(o, args.Value(o));
      if (f < 2 || f > 7) throw UsageError("--buffer-factor must lie between 2 and 7");
      factor = static_cast<int>(f);
    } else if (o == "--volume") {
      long long v = ParseInteger(o, args.Value(o));
      if (v < -10000 || v > 0) throw UsageError("--volume must lie between -10000 and 0");
      volume = static_cast<int>(v);
    } else if (o == "--pan") {
      long long p = ParseInteger(o, args.Value(o));
      if (p < -10000 || p > 10000) throw UsageError("--pan must lie between -10000 and 10000");
      pan = static_cast<int>(p);
    } else if (o == "--idle-after") {
      idleAfter = ParseNumber(o, args.Value(o));
      if (idleAfter < 0 || idleAfter > 3600) throw UsageError("--idle-after must lie between 0 and 3600");
    } else if (!setup.Take(o, args)) {
      throw UsageError("unknown option " + o);
    }
  }

  if ((quantum > 0 || !shareStartStop) && !link) throw UsageError("--quantum and --no-start-stop-sync go with --link");
  if (linkFollow && !shareStartStop) throw UsageError("--link-follow needs start and stop shared");
  if (link && transport != TransportMode::Off) throw UsageError("--link and --transport cannot be used together");
  if (!jack.midiConnect.empty() && !jack.midiOut) throw UsageError("--midi-out goes with --midi-clock or --midi-notes");
  if (midiDelay > 0 && !jack.midiOut) throw UsageError("--midi-delay goes with --midi-clock or --midi-notes");
  if (!jack.midiInConnect.empty() && !midiFollow) throw UsageError("--midi-in goes with --midi-follow");
  if (midiFollow && (link || transport != TransportMode::Off))
    throw UsageError("--midi-follow cannot be used with --link or --transport");

  // Settings live in memory only: the tool never touches the user's file.
  SettingsStore store("");
  store.WriteStr("AudioDev", device);
  store.WriteInt("MasterVol", volume);
  store.WriteInt("MasterPan", pan);
  const std::unique_ptr<AudioBackend> backend = SystemAudioBackend(jack);
  AudioEngine engine(backend.get());
  PrintingUi ui(engine);
  engine.SetUi(&ui);
  engine.SetTransportMode(transport);
  engine.SetMidiOut(midiClock, midiNotes);
  engine.SetMidiDelay(midiDelay);
  engine.Settings().BufferSize = factor * 8192;
  engine.EngineStartup(store);
  if (!engine.OutputReady()) {
    std::fprintf(stderr, "corvane-cli: no sound: the audio output could not be opened (%s)\n",
                 engine.OutputInitResult().Message().c_str());
    engine.EngineShutdown(store);
    return 1;
  }
  if (device != kDefaultDeviceId && engine.SelectedDeviceGuidText() != device)
    std::fprintf(
        stderr,
        "corvane-cli play: there is no device %s ('corvane-cli devices' lists them); playing on the default one\n",
        device.c_str());
  try {
    setup.ApplyToEngine(engine);
  } catch (...) {
    engine.EngineShutdown(store);
    throw;
  }
  std::signal(SIGINT, [](int) { interrupted = true; });
  std::signal(SIGTERM, [](int) { interrupted = true; });

  const bool trace = std::getenv("CORVANE_TRACE_CLOCK") != nullptr;
  ui.traceBeats = trace;
  // The network is used from here on only when asked for.
  std::unique_ptr<SessionTimeline> session;
  std::atomic<bool> sessionChanged{false};
  if (link) {
    session = JoinLinkSession(engine.Settings().BPM, shareStartStop);
    session->OnChange([&sessionChanged] { sessionChanged = true; });
    engine.SetQuantum(quantum);
    engine.SetSession(session.get());
  }
  size_t peersShown = 0;
  double tempoShown = engine.Settings().BPM;
  const auto reportSession = [&] {
    if (!session || !sessionChanged.exchange(false)) return;
    if (const size_t peers = session->Peers(); peers != peersShown)
      std::fprintf(stderr, "corvane-cli play: Link: %zu other%s in the session\n", peersShown = peers,
                   peers == 1 ? "" : "s");
    if (const double bpm = session->Tempo(); std::fabs(bpm - tempoShown) > 1e-9) {
      std::fprintf(stderr, "corvane-cli play: Link: tempo %.2f\n", tempoShown = bpm);
      if (trace) std::fprintf(stderr, "# session tempo %lld %.6f\n", static_cast<long long>(NowNs()), bpm);
    }
  };

  const auto start = std::chrono::steady_clock::now();
  const double seconds = setup.seconds   ? *setup.seconds
                         : setup.samples ? static_cast<double>(*setup.samples) / kSampleRate
                                         : 1e12;
  // MIDI beside any device but JACK's, which has its own: the ALSA sequencer.
  std::unique_ptr<AlsaMidiPort> alsaMidi;
  if ((jack.midiOut || jack.midiIn) && engine.SelectedDeviceGuidText() != kJackDeviceId) {
    std::string why;
    alsaMidi = AlsaMidiPort::Open("corvane");
    if (!alsaMidi)
      why = "MIDI needs JACK's device (--device jack, with a JACK server running) or the ALSA sequencer, which this "
            "system does not have";
    else if (!jack.midiConnect.empty())
      (void)alsaMidi->ConnectOut(jack.midiConnect, &why);
    if (alsaMidi && why.empty() && !jack.midiInConnect.empty()) (void)alsaMidi->ConnectIn(jack.midiInConnect, &why);
    if (!why.empty()) {
      std::fprintf(stderr, "corvane-cli play: %s\n", why.c_str());
      engine.EngineShutdown(store);
      return 2;
    }
    engine.SetMidiPort(alsaMidi.get());
  }
  if (transport != TransportMode::Off && !engine.OnTransport()) {
    std::fprintf(stderr,
                 "corvane-cli play: --transport needs JACK's device (--device jack, with a JACK server running)\n");
    engine.EngineShutdown(store);
    return 2;
  }
  const auto previousStart = engine.Status().PlayStartTicks.load();
  // Following, the transport (or the session) starts us; leading, we start it.
  if (midiFollow) engine.FollowMidiClock(true);
  double midiTempoShown = 0;
  const auto reportMidiClock = [&] {
    if (!midiFollow) return;
    if (const double bpm = engine.MidiClock().Tempo(); bpm > 0 && std::fabs(bpm - midiTempoShown) > 1e-9)
      std::fprintf(stderr, "corvane-cli play: MIDI clock: tempo %.2f\n", midiTempoShown = bpm);
  };
  const bool following = transport == TransportMode::Follow || linkFollow || midiFollow;
  if (session && !following) {
    // A session that is there answers within milliseconds: started before,
    // we would play alone at our own tempo until it did.
    const auto listened = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (session->Peers() == 0 && std::chrono::steady_clock::now() < listened)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!following) engine.StartPlayback();
  if (trace && !linkFollow && !midiFollow) {
    // Lets tests put the printed times on their own monotonic clock, once
    // the device's first period has said when the playback is heard.
    while (engine.Status().PlayStartTicks.load() == previousStart &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::fprintf(
        stderr, "# start %lld\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(engine.PlayStartTime().time_since_epoch()).count()));
  }
  const auto end = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(std::min(seconds, 1e9)));
  while (!interrupted && !ui.fadeoutEnded && std::chrono::steady_clock::now() < end) {
    reportSession();
    reportMidiClock();
    ui.PrintAndWait(end);
  }
  const bool lost = ui.lost.load();
  // Following, the transport is someone else's to stop.
  if (!following) engine.StopAndWait();
  if (midiFollow) engine.FollowMidiClock(false);
  // The last period's messages (the Stop) go out, and are read on the other
  // side, before the port goes: JACK's port with its client at exit, or the
  // sequencer's port.
  if (midiClock || midiNotes || alsaMidi) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (alsaMidi) engine.SetMidiPort(nullptr);
  if (session) {
    // Our stop reaches the session before we leave it.
    if (!following) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine.SetSession(nullptr);
    session.reset();
  }
  if (lost) std::fprintf(stderr, "corvane-cli play: the sound device was lost; no sound\n");
  if (const AudioDevice* d = engine.Device(); d && engine.SelectedDeviceGuidText() == kJackDeviceId)
    std::fprintf(stderr, "corvane-cli play: %u xruns at %u Hz, %u frames a period\n", d->Xruns(), d->SampleRate(),
                 d->PeriodFrames());
  // When each stretch of the stream went to the device, for measurements.
  for (const Handover& h : TakeHandoverTrace())
    std::fprintf(stderr, "# handed %llu %lld\n", static_cast<unsigned long long>(h.frames),
                 static_cast<long long>(h.ns));
  // Stays ready but stopped for a while (to measure what an idle engine costs).
  const auto idleEnd =
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(idleAfter));
  while (!interrupted && std::chrono::steady_clock::now() < idleEnd)
    std::this_thread::sleep_until(std::min(idleEnd, std::chrono::steady_clock::now() + std::chrono::milliseconds(250)));
  engine.EngineShutdown(store);
  return lost ? 1 : 0;
}

}  // namespace corvane::cli
