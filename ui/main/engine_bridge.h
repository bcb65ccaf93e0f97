#pragma once
// Carries the streaming thread's calls over to the user-interface thread.
// Beats and trainer tempos, many a second, go through a fixed queue and one
// wake-up pipe: the real-time thread neither allocates nor takes a lock the
// user-interface thread may hold, and every notification reaches the
// windows, in order.
#include <atomic>
#include <memory>

#include "engine/engine_ui.h"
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
  void TrainerTempo(double bpm) override;
  void ShowStoppedPicture(uint32_t serial) override;
  void PlaybackFailed(uint32_t serial) override;

 private:
  struct Event {
    ShownBeatEvent beat;
    double bpm = 0;  // a trainer tempo when above 0, else a beat
  };
  void Raise(const Event& event);  // streaming thread
  void Deliver();                  // user-interface thread

  // Fixed for the bridge's life; a queued call to a window that is gone is
  // dropped by Qt with the window's pending events.
  TfrmMain* const main_;
  Metronome& metronome_;
  std::atomic<bool> wanted_{false};
  std::atomic<bool> woken_{false};  // a wake-up is on its way
  // Seconds of beats at the densest rhythm (999 BPM, eight subbeats).
  SpscQueue<Event, 1024> events_;
  std::unique_ptr<WakePipe> wake_;  // without a pipe, queued calls instead
};

}  // namespace corvane
