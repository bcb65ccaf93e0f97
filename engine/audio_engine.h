#pragma once
// The audio engine: the live settings, the sounds, the output device and the
// playback, owned by one object that app/ and cli/ build and hand to whoever
// needs it. Its operations keep the names the rest of the program knows them
// by (EngineStartup, InitOutput, StartPlayback, StopAndWait, ...). All of
// them run on one thread (the user-interface thread, or the command line's
// main thread); the sound device's own thread renders.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio_output.h"
#include "engine/engine_settings.h"
#include "engine/midi_clock_in.h"
#include "engine/output_mixer.h"
#include "engine/session_source.h"
#include "engine/sound_bank.h"
#include "engine/streaming.h"

namespace corvane {

class EngineUi;
class SettingsStore;

// The device period for a buffer size factor (2..7): each step doubles it.
uint32_t PeriodFramesForFactor(int factor);

class AudioEngine {
 public:
  // The output goes through backend (none: no sound can be made, as without
  // a device); beats reach ui (none: nobody is told).
  explicit AudioEngine(AudioBackend* backend = nullptr, EngineUi* ui = nullptr);
  ~AudioEngine();  // stops the playback and releases the output
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  EngineSettings& Settings() { return settings_; }
  const EngineSettings& Settings() const { return settings_; }
  SoundBank& Sounds() { return sounds_; }
  void SetUi(EngineUi* ui);

  // Loads the settings, lists the devices, loads the sounds and opens the
  // output of AudioDev.
  void EngineStartup(const SettingsStore& store);
  // Saves the settings, releases the output, forgets the devices and sounds.
  void EngineShutdown(SettingsStore& store);

  void InitOutput(const std::string& deviceGuidText);
  void ReleaseOutput();  // stops playback first
  // Re-initialisation from the options: another device, another buffer size
  // (factor 2..7 times 8192 bytes, which sets the device period; the size in
  // use changes nothing).
  void ChangeOutputDevice(const std::string& deviceGuidText);
  void ChangeBufferSizeFactor(int factor, const std::string& deviceGuidText);

  void PlayTap();
  void SetMasterVolume(int volume);  // -3000 and below is silence
  void SetMasterPan(int pan);

  // Loads fileName into Sound 1 or Sound 2 and then records it as that
  // sound's file. Throws WaveFileError when the file cannot be opened
  // (nothing changes).
  void ChangeSound(SoundSlot slot, const std::string& fileName);
  // The same for a sound the user chose: only a playable sound replaces the
  // old one and its file name; otherwise nothing changes and the reason is
  // returned.
  std::optional<std::string> ChooseSound(SoundSlot slot, const std::string& fileName);

  bool OutputReady() const { return outputReady_; }
  uint32_t OutputInitError() const { return outputInitError_.Code(); }
  const Result& OutputInitResult() const { return outputInitError_; }  // with the device's own reason
  std::string SelectedDeviceGuidText() const;
  const std::vector<std::string>& DeviceGuidTexts() const { return deviceGuidTexts_; }
  const std::vector<std::string>& DeviceNames() const { return deviceNames_; }
  int SelectedDevice() const { return selectedDevice_; }

  // Playback. It starts at the device's next period; a failure to open the
  // device ends it at once (EngineUi::PlaybackFailed). On a device whose
  // transport places the playback, it asks the transport to roll.
  void StartPlayback();
  // Detaches the playback: no sample of it is rendered after this returns
  // (at most the period being rendered, less than a millisecond's work).
  // On a device whose transport places the playback, it asks the transport
  // to stop, and the playback stays ready for the transport's next roll.
  void StopAndWait();

  // Whether the playback follows or leads the transport of a device that has
  // one (JACK's): at once on an open device, and on every later one.
  void SetTransportMode(TransportMode mode);
  TransportMode GetTransportMode() const { return transportMode_; }
  // Whether the playback is placed by the device's transport or a session now.
  bool OnTransport() const { return onTransport_; }
  // Playing, or waiting for the session's quantum boundary to start.
  bool IsPlaying() const {
    return !status_.Stopped.load(std::memory_order_acquire) || (session_ && source_.WaitingBeats() > 0);
  }

  // A network session that places the playback instead of any transport
  // (none: the playback is our own again). The engine does not own it; it
  // is no longer read once this returns.
  void SetSession(SessionTimeline* session);
  SessionTimeline* Session() const { return session_; }
  // Beats to the session's quantum; 0: the beats of our bar.
  void SetQuantum(double beats) { source_.SetQuantum(beats); }
  // What the playback sends to a device's MIDI port: the clock (24 a beat,
  // with Start, Stop and Song Position) and the clicks as notes.
  void SetMidiOut(bool clock, bool notes);
  void SetMidiNotes(const MidiNotes& notes) { mixer_.Midi().SetNotes(notes); }
  // The system's MIDI port, used with any device but JACK's, which has its
  // own (none: MIDI only through JACK). Not owned; no longer used once
  // another is set.
  void SetMidiPort(MidiPort* port);
  // Whether MIDI can go anywhere: the device is JACK's, or there is a port.
  bool HasMidi() const { return midiPort_ || (device_ && SelectedDeviceGuidText() == kJackDeviceId); }
  // The MIDI sent this many milliseconds after the sound it belongs to.
  void SetMidiDelay(double ms);
  // Whether the playback follows the MIDI clock of the device's input (a
  // session of its own, in place of any other).
  void FollowMidiClock(bool on) { SetSession(on ? &midiClock_ : nullptr); }
  bool FollowsMidiClock() const { return session_ == &midiClock_; }
  const MidiClockIn& MidiClock() const { return midiClock_; }
  // Our tempo, for every member of the session (when there is one).
  void PublishTempo(double bpm);
  // Whole beats until a start sounds on the session's quantum boundary; 0
  // when none waits.
  int WaitingBeats() const { return session_ ? source_.WaitingBeats() : 0; }
  const PlaybackStatus& Status() const { return status_; }
  uint32_t PlaybackSerial() const { return playbackSerial_.load(); }
  // The device in use, if any (its period and latency, for measurements).
  const AudioDevice* Device() const { return device_.get(); }
  std::chrono::steady_clock::time_point PlayStartTime() const {
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(status_.PlayStartTicks.load()));
  }

 private:
  EngineSettings settings_;
  SoundBank sounds_;
  AudioBackend* backend_;
  EngineUi* ui_;
  std::vector<std::string> deviceGuidTexts_;
  std::vector<std::string> deviceNames_;
  int16_t selectedDevice_ = 0;
  bool outputReady_ = false;
  Result outputInitError_;
  // Written by the device's thread too, read anywhere.
  PlaybackStatus status_;
  std::atomic<uint32_t> playbackSerial_{0};  // counts the playbacks started

  void Detach();              // the playback, whatever places it
  void PlaceOnTransport();    // a playback that waits for the transport
  void ApplyTransportMode();  // to the open device
  TransportMode transportMode_ = TransportMode::Off;
  bool onTransport_ = false;
  SessionTimeline* session_ = nullptr;
  MidiClockIn midiClock_;
  MidiPort* midiPort_ = nullptr;
  double midiDelayMs_ = 0;

  // The device pulls from the mixer, which renders the player: declared in
  // the order they may be destroyed in.
  std::unique_ptr<TStreamingBuffer> player_;
  OutputMixer mixer_{sounds_};
  SessionSource source_{mixer_, settings_, sounds_};
  std::unique_ptr<AudioDevice> device_;
};

}  // namespace corvane
