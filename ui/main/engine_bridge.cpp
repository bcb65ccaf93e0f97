#include "ui/main/engine_bridge.h"

#include "ui/main/main_window.h"
#include "ui/main/wake_pipe.h"

namespace corvane {

QtEngineUi::QtEngineUi(TfrmMain* main)
    : main_(main), wake_(std::make_unique<WakePipe>(main, [this] { Deliver(); })) {}

QtEngineUi::~QtEngineUi() = default;

void QtEngineUi::Raise(unsigned pending) {
  // Only the first of a run wakes the window; the rest ride along.
  if (pending_.fetch_or(pending, std::memory_order_acq_rel) != 0) return;
  if (!wake_->Valid()) {
    QMetaObject::invokeMethod(main_, [this] { Deliver(); }, Qt::QueuedConnection);
    return;
  }
  wake_->Write(1);
}

void QtEngineUi::Deliver() {
  // Drained before the flags are taken: a beat raised after the exchange
  // writes again and wakes us once more.
  wake_->Drain([](unsigned char) {});
  const unsigned pending = pending_.exchange(0, std::memory_order_acq_rel);
  // A new tempo shows before the beat that starts it.
  if (pending & kTempo) main_->TrainerTempo(trainerBpm_.load(std::memory_order_relaxed));
  if (pending & kFlasher) main_->FlasherUpdate();
  if (pending & kBeat) main_->BeatAndTimeUpdate();
}

void QtEngineUi::FlasherUpdate() { Raise(kFlasher); }

// The update reads the published beat when it runs, as the display expects.
void QtEngineUi::BeatUpdate(int16_t, uint8_t) { Raise(kBeat); }

void QtEngineUi::TrainerTempo(double bpm) {
  trainerBpm_.store(bpm, std::memory_order_relaxed);
  Raise(kTempo);
}

// Once a playback, at its end: a queued call is fine here.
void QtEngineUi::ShowStoppedPicture(uint32_t serial) {
  QMetaObject::invokeMethod(main_, [main = main_, serial] { main->PlaybackEnded(serial); }, Qt::QueuedConnection);
}

void QtEngineUi::PlaybackFailed(uint32_t serial) {
  QMetaObject::invokeMethod(main_, [main = main_, serial] { main->PlaybackFailed(serial); }, Qt::QueuedConnection);
}

}  // namespace corvane
