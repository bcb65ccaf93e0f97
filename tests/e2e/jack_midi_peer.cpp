// A JACK client of the MIDI tests' own: it records what arrives on its port
// `record` with the frame of each message (JACK's frame count: the cycle's
// first frame plus the message's place in it), kept in memory and printed
// when it ends, so that nothing is dropped or misdated however busy the
// machine; and, when asked, it sends a MIDI clock from its port
// `clock_out`, each clock up to a given jitter off its exact time, Start
// after a while, and prints the frame of the first clock after Start.
//   jack_midi_peer NAME SECONDS [BPM JITTER_MS START_SECONDS]
// Prints "frame byte..." per message received, "# start FRAME" and "# xruns N".
#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace {

struct Received {
  uint64_t frame;
  uint8_t size;
  uint8_t bytes[3];
};

struct Peer {
  jack_client_t* client = nullptr;
  jack_port_t* record = nullptr;
  jack_port_t* clockOut = nullptr;
  std::vector<Received> received;  // reserved before activation
  std::atomic<size_t> count{0};
  // The clock: exact times of clock k at first + k * spacing frames.
  double bpm = 0, jitterFrames = 0, spacing = 0, first = -1;
  std::atomic<double> startFrame{1e300};  // Start goes just before the first clock at or after it
  uint64_t nextClock = 0;
  bool started = false;
  std::atomic<uint64_t> startClockFrame{0};
  std::atomic<int> xruns{0};
  std::mt19937 random{20261214};
};

void Write(void* buffer, jack_nframes_t at, std::initializer_list<jack_midi_data_t> bytes) {
  (void)jack_midi_event_write(buffer, at, bytes.begin(), bytes.size());
}

int Process(jack_nframes_t frames, void* arg) {
  auto* p = static_cast<Peer*>(arg);
  const uint64_t cycle = jack_last_frame_time(p->client);
  void* in = jack_port_get_buffer(p->record, frames);
  const uint32_t n = jack_midi_get_event_count(in);
  for (uint32_t i = 0; i < n; ++i) {
    jack_midi_event_t e;
    if (jack_midi_event_get(&e, in, i) != 0 || e.size == 0 || e.size > 3) continue;
    const size_t at = p->count.load(std::memory_order_relaxed);
    if (at == p->received.size()) break;
    Received r{cycle + e.time, static_cast<uint8_t>(e.size), {}};
    for (size_t b = 0; b < e.size; ++b) r.bytes[b] = e.buffer[b];
    p->received[at] = r;
    p->count.store(at + 1, std::memory_order_release);
  }
  if (p->clockOut) {
    void* out = jack_port_get_buffer(p->clockOut, frames);
    jack_midi_clear_buffer(out);
    if (p->first < 0) p->first = static_cast<double>(cycle) + frames;  // from the next cycle on
    std::uniform_real_distribution<double> jitter(-p->jitterFrames, p->jitterFrames);
    for (;;) {
      const double exact = p->first + p->spacing * static_cast<double>(p->nextClock);
      const double at = exact + (p->jitterFrames > 0 ? jitter(p->random) : 0);
      if (at >= static_cast<double>(cycle + frames)) break;
      const auto offset = static_cast<jack_nframes_t>(std::max(0.0, at - static_cast<double>(cycle)));
      if (!p->started && exact >= p->startFrame.load(std::memory_order_relaxed)) {
        Write(out, offset, {0xFA});
        p->started = true;
        p->startClockFrame.store(static_cast<uint64_t>(exact + 0.5));
      }
      Write(out, offset, {0xF8});
      ++p->nextClock;
    }
  }
  return 0;
}

int OnXrun(void* arg) {
  static_cast<Peer*>(arg)->xruns.fetch_add(1);
  return 0;
}

std::atomic<bool> interrupted{false};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 6) {
    std::fprintf(stderr, "usage: jack_midi_peer NAME SECONDS [BPM JITTER_MS START_SECONDS]\n");
    return 2;
  }
  std::signal(SIGTERM, [](int) { interrupted = true; });
  std::signal(SIGINT, [](int) { interrupted = true; });
  Peer p;
  p.received.resize(1 << 20);
  p.client = jack_client_open(argv[1], JackNoStartServer, nullptr);
  if (!p.client) {
    std::fprintf(stderr, "jack_midi_peer: no JACK server\n");
    return 1;
  }
  const double rate = jack_get_sample_rate(p.client);
  p.record = jack_port_register(p.client, "record", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
  if (argc == 6) {
    p.bpm = std::atof(argv[3]);
    p.jitterFrames = std::atof(argv[4]) * rate / 1000;
    p.spacing = 60.0 * rate / p.bpm / 24;
    p.clockOut = jack_port_register(p.client, "clock_out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  }
  jack_set_process_callback(p.client, &Process, &p);
  jack_set_xrun_callback(p.client, &OnXrun, &p);
  if (jack_activate(p.client) != 0) return 1;
  if (p.clockOut) p.startFrame.store(static_cast<double>(jack_frame_time(p.client)) + std::atof(argv[5]) * rate);
  std::printf("# ready\n");
  std::fflush(stdout);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[2]));
  while (!interrupted && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  jack_deactivate(p.client);
  for (size_t i = 0; i < p.count.load(); ++i) {
    const Received& r = p.received[i];
    std::printf("%llu", static_cast<unsigned long long>(r.frame));
    for (size_t b = 0; b < r.size; ++b) std::printf(" %02x", r.bytes[b]);
    std::printf("\n");
  }
  if (p.clockOut) std::printf("# start %llu\n", static_cast<unsigned long long>(p.startClockFrame.load()));
  std::printf("# xruns %d\n", p.xruns.load());
  jack_client_close(p.client);
  return 0;
}
