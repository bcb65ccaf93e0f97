#include "engine/session_source.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_settings.h"
#include "engine/engine_ui.h"
#include "engine/midi_out.h"
#include "engine/midi_port.h"
#include "engine/session_timeline.h"
#include "engine/snapshot.h"
#include "engine/sound_bank.h"

namespace corvane {

void SessionSource::SetSession(SessionTimeline* session) {
  // Requests made before belong to no session.
  requestsAtSession_.store(rollRequests_.load(std::memory_order_relaxed), std::memory_order_relaxed);
  session_.store(session, std::memory_order_release);
}

void SessionSource::GiveMidi(const MidiPeriod& in) {
  SessionTimeline* session = session_.load(std::memory_order_acquire);
  EngineUi* ui = listener_.load(std::memory_order_acquire);
  for (const MidiMessage& m : in) {
    if (m.size == 0) continue;
    if (m.bytes[0] >= 0xF0) {
      if (session) session->Received(frame_ + m.frame, m);
    } else if (ui) {
      ui->MidiReceived(m);
    }
  }
}

void SessionSource::Roll(bool roll) {
  const uint32_t seen = rollRequests_.load(std::memory_order_relaxed);
  rollRequests_.store((seen | 1u) + 1u + (roll ? 1u : 0u), std::memory_order_release);
}

double SessionSource::BarBeats() const {
  const ReadingPass pass(settings_.domain);
  const std::shared_ptr<const Rhythm> rhythm = settings_.rhythm.Load();
  return static_cast<double>(std::max<size_t>(rhythm->meter.size(), 1)) / std::max(rhythm->divisor, 1);
}

double SessionSource::LaunchBeat(double beat, double quantum) {
  // A beat a hair past a boundary is on it: the session counts in microseconds.
  return quantum * std::ceil(beat / quantum - 1e-6);
}

TransportCycle SessionSource::CycleAt(uint64_t frame, double beat, double bpm, double quantum, double barBeats) {
  const double unit = quantum * std::max(1.0, std::ceil(barBeats / quantum - 1e-9));
  const double inUnit = std::max(0.0, beat - unit * std::floor(beat / unit));
  const double bars = std::floor(inUnit / barBeats);
  const double inBar = std::max(0.0, inUnit - bars * barBeats);
  TransportCycle c;
  c.rolling = true;
  c.frame = frame;
  c.bars = true;
  c.bar = static_cast<int32_t>(bars) + 1;
  c.beat = static_cast<int32_t>(std::floor(inBar)) + 1;
  c.tick = (inBar - std::floor(inBar)) * c.ticksPerBeat;
  c.beatsPerBar = barBeats;
  c.bpm = bpm;
  c.withinLimits = true;
  return c;
}

void SessionSource::ReceiveFromPort(MidiPort& port, int64_t heardNs, uint32_t rate) {
  SessionTimeline* session = session_.load(std::memory_order_acquire);
  MidiMessage m;
  int64_t arrived = 0;
  // A message that arrived at t belongs with our sound heard at t: a frame
  // of a period already heard, for the clock's line to run through.
  while (port.Take(&m, &arrived))
    if (session) session->Received(frame_ + FrameHeardAt(arrived, heardNs, rate), m);
}

void SessionSource::SendToPort(MidiPort& port, uint32_t frames, int64_t heardNs, uint32_t rate) {
  portPeriod_.Clear();
  inner_.TakeMidi(frames, &portPeriod_);
  for (const MidiMessage& m : portPeriod_) port.Send(m, HeardNsOfFrame(heardNs, m.frame, rate));
}

void SessionSource::Render(float* out, uint32_t frames, int64_t heardNs) {
  MidiPort* port = port_.load(std::memory_order_acquire);
  if (port) ReceiveFromPort(*port, heardNs, sounds_.OutputRate());
  RenderPlaced(out, frames, heardNs);
  if (port) SendToPort(*port, frames, heardNs, sounds_.OutputRate());
}

void SessionSource::RenderPlaced(float* out, uint32_t frames, int64_t heardNs) {
  SessionTimeline* session = session_.load(std::memory_order_acquire);
  if (session != placedOn_) {
    placedOn_ = session;
    rolling_ = false;
    launched_ = std::nan("");
    requestsSeen_ = requestsAtSession_.load(std::memory_order_relaxed);
    waiting_.store(0, std::memory_order_relaxed);
  }
  if (!session) {
    inner_.Render(out, frames, heardNs);
    return;
  }
  const uint32_t rate = sounds_.OutputRate();
  const double barBeats = BarBeats();
  const double asked = quantum_.load(std::memory_order_relaxed);
  const double quantum = asked > 0 ? asked : barBeats;
  SessionMoment m = session->Capture(frame_, heardNs, rate, quantum);
  if (const uint32_t requests = rollRequests_.load(std::memory_order_acquire); requests != requestsSeen_) {
    requestsSeen_ = requests;
    rolling_ = (requests & 1u) != 0;
    if (rolling_ && !(session->SharesStartStop() && m.playing)) {  // a session that plays is joined as it stands
      const int64_t heard = m.heardNs;
      m = session->Start(quantum);
      m.heardNs = heard;
      launch_ = LaunchBeat(m.beat, quantum);
    } else if (!rolling_) {
      session->Stop();
      m.playing = false;
    }
  }
  // Start and stop shared: the session's word; otherwise ours.
  const bool shared = session->SharesStartStop();
  const bool playing = shared ? m.playing : rolling_;
  double launch = !shared ? launch_ : m.startsAnywhere ? m.startBeat : LaunchBeat(m.startBeat, quantum);
  // A start heard of only after its moment (a clock that reaches us later
  // than our sound does) begins on the next whole beat, rather than with a
  // click cut short.
  if (playing && m.startsAnywhere && launch == lateFrom_) {
    launch = lateTo_;
  } else if (playing && m.startsAnywhere && !(std::fabs(launch - launched_) < 1e-3) && launch < m.beat - 1e-6) {
    lateFrom_ = launch;
    launch = lateTo_ = launch + std::ceil(m.beat - launch - 1e-6);
  }
  const double beatsPerFrame = m.bpm / 60.0 / rate;
  uint32_t silent = frames;
  // Once begun, a start stays begun: the next period's reading of the clock
  // may put the boundary a hair later than this one's did.
  const bool begun = playing && std::fabs(launch - launched_) < 1e-3;
  if (begun) {
    silent = 0;
  } else if (playing) {
    const double before = (launch - m.beat) / beatsPerFrame;
    // The first frame at or after the launch (a thousandth of a frame's rounding aside).
    silent = before <= 0 ? 0 : static_cast<uint32_t>(std::min<double>(std::ceil(before - 1e-3), frames));
  }
  waiting_.store(playing && !begun && launch > m.beat ? static_cast<int>(std::ceil(launch - m.beat - 1e-6)) : 0,
                 std::memory_order_relaxed);
  if (silent > 0) {
    TransportCycle standing;
    standing.frame = frame_;
    inner_.RenderCycle(out, silent, m.heardNs, standing);
  }
  launched_ = playing && silent < frames ? launch : std::nan("");
  if (silent < frames) {
    TransportCycle cycle = CycleAt(frame_ + silent, m.beat + silent * beatsPerFrame, m.bpm, quantum, barBeats);
    // A quarter of a millisecond: the clock's reading wanders by less.
    cycle.slackFrames = rate / 4000 + 1;
    inner_.RenderCycle(out + silent, frames - silent,
                       m.heardNs + static_cast<int64_t>(uint64_t{silent} * 1000000000ull / rate), cycle);
  }
  frame_ += frames;
}

}  // namespace corvane
