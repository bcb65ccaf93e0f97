#include "ui/main/engine_bridge.h"

#include "metronome/metronome.h"
#include "ui/main/main_window.h"
#include "ui/common/wake_pipe.h"

namespace corvane {

QtEngineUi::QtEngineUi(TfrmMain* main, Metronome& metronome)
    : main_(main), metronome_(metronome), wake_(std::make_unique<WakePipe>(main, [this] { Deliver(); })) {}

QtEngineUi::~QtEngineUi() = default;

void QtEngineUi::Raise(const Event& event) {
  // A queue full of unshown beats means the window has not run for seconds;
  // what it shows when it runs again is the newest anyway.
  events_.Push(event);
  // Only the first of a run wakes the window; the rest ride along.
  if (woken_.exchange(true, std::memory_order_acq_rel)) return;
  if (!wake_->Valid()) {
    QMetaObject::invokeMethod(main_, [this] { Deliver(); }, Qt::QueuedConnection);
    return;
  }
  wake_->Write(1);
}

void QtEngineUi::Deliver() {
  // Cleared before the queue is emptied: an event pushed after the last pop
  // wakes us once more.
  wake_->Drain([](unsigned char) {});
  woken_.store(false, std::memory_order_release);
  Event e;
  while (events_.Pop(&e)) {
    if (e.bpm > 0)
      metronome_.TrainerTempo(e.bpm);
    else
      main_->ShowBeat(e.beat);
  }
}

void QtEngineUi::BeatUpdate(const ShownBeatEvent& beat) { Raise({beat, 0}); }

void QtEngineUi::TrainerTempo(double bpm) { Raise({{}, bpm}); }

// Once a playback, at its end: a queued call is fine here.
void QtEngineUi::ShowStoppedPicture(uint32_t serial) {
  QMetaObject::invokeMethod(main_, [&m = metronome_, serial] { m.PlaybackEnded(serial); }, Qt::QueuedConnection);
}

void QtEngineUi::PlaybackFailed(uint32_t serial) {
  QMetaObject::invokeMethod(main_, [&m = metronome_, serial] { m.PlaybackFailed(serial); }, Qt::QueuedConnection);
}

}  // namespace corvane
