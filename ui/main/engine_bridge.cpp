#include "ui/main/engine_bridge.h"

#include <chrono>

#include "metronome/metronome.h"
#include "ui/main/main_window.h"
#include "ui/common/wake_pipe.h"

namespace corvane {

QtEngineUi::QtEngineUi(TfrmMain* main, Metronome& metronome)
    : main_(main), metronome_(metronome), wake_(std::make_unique<WakePipe>(main, [this] { Deliver(); })) {
  due_.setSingleShot(true);
  due_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&due_, &QTimer::timeout, main, [this] { Deliver(); });
}

QtEngineUi::~QtEngineUi() = default;

void QtEngineUi::Raise(const HeardEvent& event) {
  // A queue full of unshown beats means the window has not run for seconds;
  // what it shows when it runs again is the newest anyway.
  events_.Push(event);
  Wake();
}

void QtEngineUi::MidiReceived(const MidiMessage& m) {
  midi_.Push(m);
  Wake();
}

void QtEngineUi::Wake() {
  // Only the first of a run wakes the window; the rest ride along.
  if (woken_.exchange(true, std::memory_order_acq_rel)) return;
  if (!wake_->Valid()) {
    QMetaObject::invokeMethod(main_, [this] { Deliver(); }, Qt::QueuedConnection);
    return;
  }
  wake_->Write(1);
}

void QtEngineUi::Deliver() {
  // Cleared before the queue is read: an event pushed after that wakes us
  // once more.
  wake_->Drain([](unsigned char) {});
  woken_.store(false, std::memory_order_release);
  MidiMessage m;
  while (midi_.Pop(&m)) metronome_.MidiReceived(m);
  using namespace std::chrono;
  const int64_t now = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
  const auto next = events_.TakeDue(now, [this](const HeardEvent& e) {
    switch (e.kind) {
      case HeardEvent::Kind::Beat: main_->ShowBeat(e.beat); break;
      case HeardEvent::Kind::Tempo: metronome_.TrainerTempo(e.bpm); break;
      case HeardEvent::Kind::Ended: metronome_.PlaybackEnded(e.serial); break;
      case HeardEvent::Kind::Rolled: metronome_.TransportRolled(e.serial != 0); break;
      case HeardEvent::Kind::Bar: metronome_.BarHeard(e.bar); break;
    }
  });
  // Never early: the timer's milliseconds are rounded up.
  if (next) due_.start(static_cast<int>((*next - now + 999999) / 1000000));
}

void QtEngineUi::BeatUpdate(const ShownBeatEvent& beat) { Raise(HeardEvent::OfBeat(beat)); }

void QtEngineUi::TrainerTempo(double bpm, int64_t heardNs) { Raise(HeardEvent::OfTempo(bpm, heardNs)); }

void QtEngineUi::BarShown(const BarPlace& place, int64_t heardNs) { Raise(HeardEvent::OfBar(place, heardNs)); }

void QtEngineUi::ShowStoppedPicture(uint32_t serial, int64_t heardNs) { Raise(HeardEvent::OfEnd(serial, heardNs)); }

void QtEngineUi::TransportRolled(bool rolling, int64_t heardNs) { Raise(HeardEvent::OfRoll(rolling, heardNs)); }

// Called on the user-interface thread, from StartPlayback: queued, so that
// the start has finished when the failure shows.
void QtEngineUi::PlaybackFailed(uint32_t serial) {
  QMetaObject::invokeMethod(main_, [&m = metronome_, serial] { m.PlaybackFailed(serial); }, Qt::QueuedConnection);
}

}  // namespace corvane
