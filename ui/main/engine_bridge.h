#pragma once
// Carries the streaming thread's calls over to the user-interface thread.
// Beats and trainer tempos, many a second, go through atomics and one
// wake-up pipe: the real-time thread neither allocates nor takes a
// lock the user-interface thread may hold. The display reads the newest
// published beat, so beats that arrive together show once.
#include <atomic>
#include <memory>

#include "engine/engine_ui.h"

namespace corvane {

class TfrmMain;
class WakePipe;

class QtEngineUi : public EngineUi {
 public:
  explicit QtEngineUi(TfrmMain* main);
  ~QtEngineUi() override;
  QtEngineUi(const QtEngineUi&) = delete;
  QtEngineUi& operator=(const QtEngineUi&) = delete;

  void SetVisible(bool visible) { visible_.store(visible, std::memory_order_relaxed); }
  bool MainWindowVisible() override { return visible_.load(std::memory_order_relaxed); }
  void FlasherUpdate() override;
  void BeatUpdate(int16_t cell, uint8_t kind) override;
  void TrainerTempo(double bpm) override;
  void ShowStoppedPicture(uint32_t serial) override;
  void PlaybackFailed(uint32_t serial) override;

 private:
  enum Pending : unsigned { kFlasher = 1, kBeat = 2, kTempo = 4 };
  void Raise(unsigned pending);  // streaming thread
  void Deliver();                // user-interface thread

  // Fixed for the bridge's life; a queued call to a window that is gone is
  // dropped by Qt with the window's pending events.
  TfrmMain* const main_;
  std::atomic<bool> visible_{false};
  std::atomic<unsigned> pending_{0};
  std::atomic<double> trainerBpm_{0};
  std::unique_ptr<WakePipe> wake_;  // without a pipe, queued calls instead
};

}  // namespace corvane
