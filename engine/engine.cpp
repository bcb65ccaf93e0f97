/*
 * Keeps the program-wide engine state in one static built on first use, and returns its fields to
 * the values of a fresh start.
 */
#include "engine/engine.h"

#include "engine/audio_engine.h"
#include "engine/poll_timer.h"
#include "engine/streaming.h"

namespace corvane {

EngineGlobals::EngineGlobals() : ClockPoll(std::make_unique<ClockPollTimer>()) {}
EngineGlobals::~EngineGlobals() = default;

EngineGlobals& Engine() {
  static EngineGlobals globals;
  return globals;
}

void ResetEngine() {
  EngineGlobals& e = Engine();
  // The output is released first, while Ui and Backend are still set.
  ReleaseOutput();
  e.Ui = nullptr;
  e.Backend = nullptr;
  e.DeviceGuidTexts.clear();
  e.DeviceNames.clear();
  e.SelectedDevice = 0;
  e.OutputReady = false;
  e.OutputInitError = 0;
  e.Status.ShownBeat = 0;
  e.Status.ShownBeatKind = 0;
  e.Status.PlayStartTicks = 0;
  e.Poll = nullptr;
  e.Settings.ResetToDefaults();
  e.Sounds.Clear();
}

}  // namespace corvane
