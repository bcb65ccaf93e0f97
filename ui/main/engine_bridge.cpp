#include "ui/main/engine_bridge.h"

#include "ui/main/main_window.h"

namespace corvane {

void QtEngineUi::FlasherUpdate() {
  QMetaObject::invokeMethod(main_, [main = main_] { main->FlasherUpdate(); }, Qt::QueuedConnection);
}

void QtEngineUi::BeatUpdate(int16_t, uint8_t) {
  // The update reads the published beat when it runs, as the display expects.
  QMetaObject::invokeMethod(main_, [main = main_] { main->BeatAndTimeUpdate(); }, Qt::QueuedConnection);
}

void QtEngineUi::TrainerTempo(double bpm) {
  QMetaObject::invokeMethod(main_, [main = main_, bpm] { main->TrainerTempo(bpm); }, Qt::QueuedConnection);
}

void QtEngineUi::ShowStoppedPicture(uint32_t serial) {
  QMetaObject::invokeMethod(main_, [main = main_, serial] { main->PlaybackEnded(serial); }, Qt::QueuedConnection);
}

}  // namespace corvane

namespace corvane {

void QtEngineUi::PlaybackFailed(uint32_t serial) {
  QMetaObject::invokeMethod(main_, [main = main_, serial] { main->PlaybackFailed(serial); }, Qt::QueuedConnection);
}

}  // namespace corvane
