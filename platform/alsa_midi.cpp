/*
 * Runs one ALSA sequencer client on its own thread. Send, called from the sound device's thread,
 * puts timed messages on a fixed queue and wakes the thread through an eventfd. The thread then
 * encodes each message and schedules it on the client's queue at a real time. Arriving events are
 * decoded on the same thread: channel messages go straight to the listener, and system messages
 * wait in a second queue for Take. Times cross between the steady clock and the queue's clock
 * through queueZeroNs, measured once after the queue starts. State owns every handle.
 */
#include "platform/alsa_midi.h"

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/engine_ui.h"
#include "engine/spsc_queue.h"

namespace corvane {

namespace {

int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct Timed {
  MidiMessage m;
  int64_t ns = 0;
};

}  // namespace

// The thread reads only what Open set before starting it, plus the queues and atomics.
struct AlsaMidiPort::State {
  snd_seq_t* seq = nullptr;
  int out = -1, in = -1, queue = -1;
  snd_midi_event_t* encoder = nullptr;
  snd_midi_event_t* decoder = nullptr;
  int64_t queueZeroNs = 0;  // the steady clock's time at the queue's time 0
  int wake = -1;            // an eventfd: something to send, or the end
  std::atomic<bool> woken{false}, ending{false};
  std::atomic<EngineUi*> listener{nullptr};
  SpscQueue<Timed, 1024> outgoing;  // the sound device's thread to ours
  SpscQueue<Timed, 1024> incoming;  // ours to the sound device's thread
  std::thread thread;

  ~State() {
    // The thread uses seq and the coders, so it is stopped and joined before they are freed. If
    // Open failed before starting it, only the handles made so far are released.
    if (thread.joinable()) {
      // Set before the eventfd write, so the woken poll sees it at its next loop test.
      ending = true;
      const uint64_t one = 1;
      (void)!write(wake, &one, sizeof one);
      thread.join();
    }
    if (encoder) snd_midi_event_free(encoder);
    if (decoder) snd_midi_event_free(decoder);
    if (seq) snd_seq_close(seq);
    if (wake >= 0) close(wake);
  }

  // The queue's clock against the steady clock, read back to back.
  void MeasureQueueZero() {
    snd_seq_queue_status_t* status;
    snd_seq_queue_status_alloca(&status);
    const int64_t before = SteadyNs();
    if (snd_seq_get_queue_status(seq, queue, status) < 0) return;
    const int64_t after = SteadyNs();
    const snd_seq_real_time_t* t = snd_seq_queue_status_get_real_time(status);
    // The midpoint of the two steady readings stands for the moment of the queue reading. Example:
    // steady 1000 and 1200 ns around a queue time of 100 ns put queue time 0 at steady 1000 ns.
    queueZeroNs = (before + after) / 2 - (int64_t{t->tv_sec} * 1000000000 + t->tv_nsec);
  }

  void SendDue() {
    Timed t;
    while (outgoing.Pop(&t)) {
      snd_seq_event_t ev;
      snd_seq_ev_clear(&ev);
      // Reset for each message so no state carries over from the previous one.
      snd_midi_event_reset_encode(encoder);
      // Messages the encoder cannot turn into an event are dropped.
      if (snd_midi_event_encode(encoder, t.m.bytes.data(), t.m.size, &ev) <= 0 || ev.type == SND_SEQ_EVENT_NONE) continue;
      snd_seq_ev_set_source(&ev, out);
      // Goes to every subscriber of the out port, so ConnectOut decides where it lands.
      snd_seq_ev_set_subs(&ev);
      // A moment already past goes at once.
      const int64_t q = std::max<int64_t>(0, t.ns - queueZeroNs);
      snd_seq_real_time_t at{static_cast<unsigned>(q / 1000000000), static_cast<unsigned>(q % 1000000000)};
      // 0 means absolute queue time, not relative to now.
      snd_seq_ev_schedule_real(&ev, queue, 0, &at);
      snd_seq_event_output(seq, &ev);
    }
    snd_seq_drain_output(seq);
  }

  void ReceiveAll() {
    snd_seq_event_t* ev = nullptr;
    while (snd_seq_event_input(seq, &ev) >= 0 && ev) {
      Timed t;
      uint8_t bytes[8];
      snd_midi_event_reset_decode(decoder);
      const long n = snd_midi_event_decode(decoder, bytes, sizeof bytes, ev);
      // Only decodings of one to three bytes pass; others are dropped.
      if (n >= 1 && n <= 3) {
        t.m.size = static_cast<uint8_t>(n);
        std::copy_n(bytes, n, t.m.bytes.begin());
        // The input port stamps real queue time (set in Open), converted back here to the steady
        // clock. An unstamped event takes the time it was read.
        t.ns = snd_seq_ev_is_real(ev) ? queueZeroNs + int64_t{ev->time.time.tv_sec} * 1000000000 + ev->time.time.tv_nsec
                                      : SteadyNs();
        // System messages (status 0xF0 and up) wait for Take on the sound device's thread; channel
        // messages reach the listener here, on the port's thread.
        if (t.m.bytes[0] >= 0xF0) {
          incoming.Push(t);
        } else if (EngineUi* ui = listener.load(std::memory_order_acquire)) {
          ui->MidiReceived(t.m);
        }
      }
      // Stops once nothing is buffered, returning control to poll.
      if (snd_seq_event_input_pending(seq, 0) == 0) break;
    }
  }

  void Run() {
    // Slot 0 is the eventfd; the rest are the sequencer's input descriptors.
    std::vector<pollfd> fds(1 + static_cast<size_t>(snd_seq_poll_descriptors_count(seq, POLLIN)));
    fds[0] = {wake, POLLIN, 0};
    snd_seq_poll_descriptors(seq, fds.data() + 1, static_cast<unsigned>(fds.size() - 1), POLLIN);
    while (!ending.load()) {
      // No timeout: the thread sleeps until there is something to send, an input event or the end,
      // and a failed poll is retried.
      if (poll(fds.data(), fds.size(), -1) < 0) continue;
      if (fds[0].revents & POLLIN) {
        uint64_t count;
        (void)!read(wake, &count, sizeof count);
        // Cleared before draining, so a Send that arrives during SendDue writes the eventfd again
        // instead of waiting for a later wake.
        woken.store(false, std::memory_order_release);
        SendDue();
      }
      for (size_t i = 1; i < fds.size(); ++i)
        if (fds[i].revents & POLLIN) ReceiveAll();
    }
  }

  bool Connect(const std::string& name, bool outward, std::string* why) {
    snd_seq_addr_t addr;
    if (snd_seq_parse_address(seq, &addr, name.c_str()) < 0) {
      *why = "the ALSA sequencer has no port " + name;
      return false;
    }
    const int r = outward ? snd_seq_connect_to(seq, out, addr.client, addr.port)
                          : snd_seq_connect_from(seq, in, addr.client, addr.port);
    if (r < 0) {
      *why = std::string("the ALSA sequencer did not connect ") + name + ": " + snd_strerror(r);
      return false;
    }
    return true;
  }
};

std::unique_ptr<AlsaMidiPort> AlsaMidiPort::Open(const std::string& clientName) {
  // Without the device, ALSA's library would say so on standard error.
  if (access("/dev/snd/seq", R_OK | W_OK) != 0) return nullptr;
  auto s = std::make_unique<State>();
  if (snd_seq_open(&s->seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
    // Reset so the State destructor does not close a handle that was never opened.
    s->seq = nullptr;
    return nullptr;
  }
  snd_seq_set_client_name(s->seq, clientName.c_str());
  s->out = snd_seq_create_simple_port(s->seq, "out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                      SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
  s->queue = snd_seq_alloc_named_queue(s->seq, clientName.c_str());
  // The input port stamps each event with our queue's time of arrival.
  snd_seq_port_info_t* info;
  snd_seq_port_info_alloca(&info);
  snd_seq_port_info_set_name(info, "in");
  snd_seq_port_info_set_capability(info, SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE);
  snd_seq_port_info_set_type(info, SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
  snd_seq_port_info_set_timestamping(info, 1);
  snd_seq_port_info_set_timestamp_real(info, 1);
  snd_seq_port_info_set_timestamp_queue(info, s->queue);
  // Each early return frees what was made through State's destructor; the thread is not running
  // yet.
  if (s->out < 0 || s->queue < 0 || snd_seq_create_port(s->seq, info) < 0) return nullptr;
  s->in = snd_seq_port_info_get_port(info);
  if (snd_midi_event_new(16, &s->encoder) < 0 || snd_midi_event_new(16, &s->decoder) < 0) return nullptr;
  snd_midi_event_no_status(s->decoder, 1);  // every message whole
  if (snd_seq_start_queue(s->seq, s->queue, nullptr) < 0) return nullptr;
  // Pushes the queue start out of the output buffer before the clock is read.
  snd_seq_drain_output(s->seq);
  // Measured after the start, so queue time 0 is known in steady time.
  s->MeasureQueueZero();
  s->wake = eventfd(0, EFD_CLOEXEC);
  if (s->wake < 0) return nullptr;
  // The thread holds a raw pointer; State outlives the thread because its destructor joins first.
  State* state = s.get();
  s->thread = std::thread([state] { state->Run(); });
  return std::unique_ptr<AlsaMidiPort>(new AlsaMidiPort(std::move(s)));
}

AlsaMidiPort::AlsaMidiPort(std::unique_ptr<State> state) : s_(std::move(state)) {}
AlsaMidiPort::~AlsaMidiPort() = default;

void AlsaMidiPort::Send(const MidiMessage& m, int64_t atNs) {
  // Pushed before the wake, so the thread finds the message when it drains.
  s_->outgoing.Push({m, atNs});
  // Only the first of a run wakes the port's thread.
  if (s_->woken.exchange(true, std::memory_order_acq_rel)) return;
  const uint64_t one = 1;
  (void)!write(s_->wake, &one, sizeof one);
}

bool AlsaMidiPort::Take(MidiMessage* m, int64_t* arrivedNs) {
  Timed t;
  if (!s_->incoming.Pop(&t)) return false;
  *m = t.m;
  *arrivedNs = t.ns;
  return true;
}

// The release pairs with the acquire in ReceiveAll, so the port's thread sees the listener fully
// set.
void AlsaMidiPort::SetListener(EngineUi* ui) { s_->listener.store(ui, std::memory_order_release); }

bool AlsaMidiPort::ConnectOut(const std::string& port, std::string* why) { return s_->Connect(port, true, why); }
bool AlsaMidiPort::ConnectIn(const std::string& port, std::string* why) { return s_->Connect(port, false, why); }

}  // namespace corvane
