#pragma once
// What the engine asks of the user interface. The streaming thread calls
// these while it plays: an implementation must not block, and should not
// allocate (the window's bridge sets atomics and wakes its own thread).
#include <cstdint>

namespace corvane {

class EngineUi {
 public:
  virtual ~EngineUi() = default;
  // Beat notifications reach the display only while the main window shows.
  virtual bool MainWindowVisible() { return true; }
  // A notification was dispatched: the beat flasher's update, then the
  // display's beat-and-time update (which read ShownBeat when they run, so
  // several may show as one).
  virtual void FlasherUpdate() {}
  virtual void BeatUpdate(int16_t cell, uint8_t kind) = 0;
  // The tempo trainer's tempo is now heard.
  virtual void TrainerTempo(double /*bpm*/) {}
  // The automatic fade-out has ended the playback numbered serial (see
  // EngineGlobals::PlaybackSerial): show the stopped picture, unless a newer
  // playback has started since.
  virtual void ShowStoppedPicture(uint32_t serial) = 0;
  // The device refused to play (it could not be opened): playback `serial`
  // has ended before a sound.
  virtual void PlaybackFailed(uint32_t serial) { ShowStoppedPicture(serial); }
};

}  // namespace corvane
