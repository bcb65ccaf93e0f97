#pragma once
// What the engine asks of the user interface. The streaming thread calls
// these while it plays: an implementation must not block, and should not
// allocate (the window's bridge queues them without a lock and wakes its
// own thread).
#include <cstdint>

namespace corvane {

// One beat notification as the display and the flasher receive it.
struct ShownBeatEvent {
  int16_t cell = 0;     // 1-based cell of the meter
  uint8_t kind = 0;     // 1 accented, 2 plain, 3 subbeat, 0 anything else
  uint64_t sample = 0;  // where it sounds, counted from the playback's start
};

class EngineUi {
 public:
  virtual ~EngineUi() = default;
  // Whether anyone looks at the beats: while nobody does (every window of
  // the program hidden or minimised), notifications are consumed unshown.
  virtual bool BeatsWanted() { return true; }
  // Every notification, in order, as it sounds.
  virtual void BeatUpdate(const ShownBeatEvent& beat) = 0;
  // The tempo trainer's tempo is now heard (in order with the beats: a new
  // tempo comes before the beat that starts it).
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
