#pragma once
// Carries the engine's notifications from the sound device's thread to the
// user-interface thread and shows each at the moment it is heard. They
// travel through a fixed queue and one wake-up pipe: the device's thread
// neither allocates nor takes a lock the user-interface thread may hold,
// and every notification reaches the windows, in order.
#include <QTimer>
#include <atomic>
#include <memory>

#include "engine/engine_ui.h"
#include "engine/heard_queue.h"
#include "engine/midi_out.h"
#include "engine/spsc_queue.h"

namespace corvane {

class Metronome;
class TfrmMain;
class WakePipe;

class QtEngineUi : public EngineUi {
 public:
  // Beats go to the window, the rest to the controller.
  QtEngineUi(TfrmMain* main, Metronome& metronome);
  ~QtEngineUi() override;
  QtEngineUi(const QtEngineUi&) = delete;
  QtEngineUi& operator=(const QtEngineUi&) = delete;

  // Whether a window that shows beats is on screen (user-interface thread).
  void SetBeatsWanted(bool wanted) { wanted_.store(wanted, std::memory_order_relaxed); }
  bool BeatsWanted() override { return wanted_.load(std::memory_order_relaxed); }
  void BeatUpdate(const ShownBeatEvent& beat) override;
  void TrainerTempo(double bpm, int64_t heardNs) override;
  void BarShown(const BarPlace& place, int64_t heardNs) override;
  void ShowStoppedPicture(uint32_t serial, int64_t heardNs) override;
  void PlaybackFailed(uint32_t serial) override;
  void TransportRolled(bool rolling, int64_t heardNs) override;
  void MidiReceived(const MidiMessage& m) override;

 private:
  void Raise(const HeardEvent& event);  // the device's thread
  void Wake();                          // the device's thread
  void Deliver();                       // user-interface thread

  // Fixed for the bridge's life; a queued call to a window that is gone is
  // dropped by Qt with the window's pending events.
  TfrmMain* const main_;
  Metronome& metronome_;
  std::atomic<bool> wanted_{false};
  std::atomic<bool> woken_{false};  // a wake-up is on its way
  HeardQueue events_;
  SpscQueue<MidiMessage, 256> midi_;  // acted on as soon as they arrive, not when a sound is heard
  QTimer due_;                      // until the next event is heard
  std::unique_ptr<WakePipe> wake_;  // without a pipe, queued calls instead
};

}  // namespace corvane
