#pragma once
// What the engine asks of the user interface. BeatUpdate, TrainerTempo and
// ShowStoppedPicture are called from the sound device's own thread as soon
// as a period is rendered, ahead of the sound, each with the moment it will
// be heard: an implementation shows it then, must not block and must not
// allocate (engine/heard_queue.h holds them until their moment).
#include <cstdint>

namespace corvane {

struct BarPlace;
struct MidiMessage;

// One beat notification as the display and the flasher receive it.
struct ShownBeatEvent {
  int16_t cell = 0;     // 1-based cell of the meter
  uint8_t kind = 0;     // 1 accented, 2 plain, 3 subbeat, 0 anything else
  uint64_t sample = 0;  // where it sounds, counted from the playback's start
  int64_t heardNs = 0;  // when it sounds, on the steady clock
  uint32_t rate = 44100;  // samples a second of `sample`
};

class EngineUi {
 public:
  virtual ~EngineUi() = default;
  // Whether anyone looks at the beats: while nobody does (every window of
  // the program hidden or minimised), notifications are consumed unshown.
  virtual bool BeatsWanted() { return true; }
  // Every notification, in order.
  virtual void BeatUpdate(const ShownBeatEvent& beat) = 0;
  // The tempo trainer's tempo, heard from heardNs on (in order with the
  // beats: a new tempo comes before the beat that starts it).
  virtual void TrainerTempo(double /*bpm*/, int64_t /*heardNs*/) {}
  // A bar begins, heard at heardNs (in order with the beats: before its
  // first cell's).
  virtual void BarShown(const BarPlace& /*place*/, int64_t /*heardNs*/) {}
  // The automatic fade-out ends the playback numbered serial (see
  // AudioEngine::PlaybackSerial) at heardNs: show the stopped picture then,
  // unless a newer playback has started since.
  virtual void ShowStoppedPicture(uint32_t serial, int64_t heardNs) = 0;
  // The device refused to play (it could not be opened): playback `serial`
  // has ended before a sound. Called on the thread that started it; or the
  // device was lost while it played, and then on a thread of the device's.
  virtual void PlaybackFailed(uint32_t serial) { ShowStoppedPicture(serial, 0); }
  // A playback placed by a transport started or stopped with it, heard from
  // heardNs on (on the device's thread).
  virtual void TransportRolled(bool /*rolling*/, int64_t /*heardNs*/) {}
  // A note, controller or other channel message from the device's MIDI
  // input (on the device's thread, as it arrives).
  virtual void MidiReceived(const MidiMessage& /*m*/) {}
};

}  // namespace corvane
