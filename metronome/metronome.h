#pragma once
// The metronome's controller: what the main window decides, without the
// window. Every tempo change goes through SetTempo and every volume change
// through SetVolume; the transport, the rhythm, the tap sequence, the
// trainer's tempo, the options that act at once and the system-wide inputs
// (start key, gamepad) end here. The window is its view: it draws what the
// controller says and hands it the user's input; dialogs take the
// controller, never the window.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/translatable.h"
#include "engine/engine_settings.h"
#include "engine/transport.h"
#include "metronome/midi_control.h"
#include "metronome/practice_log.h"
#include "metronome/rhythm_commands.h"
#include "metronome/song_choice.h"
#include "metronome/tap_tempo.h"
#include "metronome/ui_settings.h"
#include "metronome/wheel_notches.h"

namespace corvane {

class AudioEngine;
class GamepadCapture;
class SessionTimeline;
class GlobalHotKey;
class SettingsStore;

// Who changed the rhythm: the meter editor follows every change but its own,
// and takes the focus only for a change made from the main window.
enum class RhythmSource { Command, Preset, Editor, Options };

// What the controller tells its view.
class MetronomeView {
 public:
  virtual ~MetronomeView() = default;
  virtual void TempoChanged() {}                       // the tempo knob and the display
  virtual void VolumeChanged() {}                      // the volume knob
  virtual void TransportChanged(bool /*running*/) {}   // the start/stop picture
  virtual void RhythmChanged(RhythmSource /*source*/) {}
  virtual void AnimatorModeChanged(bool /*on*/) {}     // the display's look
  virtual void TappingChanged(bool /*tapping*/) {}     // the TAP label
  virtual void Tapped() {}                             // the flasher's tap flash
  // The tap sequence ends after `ms` unless another tap comes: the view's
  // timer calls TapTimedOut(generation) then.
  virtual void ArmTapTimeout(uint32_t /*ms*/, int /*generation*/) {}
  virtual void DisarmTapTimeout() {}
  virtual void Say(const std::string& /*text*/) {}     // a plain message box
  // A practice of at least a minute ended: a line offers it to the diary,
  // worded by the view from Practice().
  virtual void OfferPractice() {}
  virtual void PracticeResumed() {}                    // the offer goes away
  virtual void HotKeyStateChanged() {}                 // the start key was refused after all
  virtual void LinkChanged() {}                        // joined or left the session, or its members changed
  // The session's tempo lies beyond the user's limits: we play at `held`.
  // Said once a session.
  virtual void SessionTempoHeld(double /*sessionBpm*/, double /*held*/) {}
  // A note or controller asks for what the window does: the next or
  // previous preset, the flasher shown or hidden.
  virtual void MidiActionAsked(MidiAction /*action*/) {}
  // A note or controller was just bound to `action` (learned).
  virtual void MidiLearned(MidiAction /*action*/) {}
  virtual void MidiFollowChanged() {}  // the incoming clock followed or not
  // A bar is heard: its number, and in a song its section and bar there.
  virtual void BarShown(const BarPlace& /*place*/) {}
  virtual void SongChanged() {}  // another song or section chosen, or none
};

class Metronome {
 public:
  static constexpr const char* kNoDevice =
      CORVANE_TRANSLATABLE("Metronome", "The device has not been initialized. No sound.");

  Metronome(AudioEngine& engine, UiSettings& ui);
  ~Metronome();
  Metronome(const Metronome&) = delete;
  Metronome& operator=(const Metronome&) = delete;

  void SetView(MetronomeView* view) { view_ = view; }
  // The platform's start key and gamepad; either may be missing.
  void SetSystemInputs(GlobalHotKey* hotKey, GamepadCapture* gamepad);
  AudioEngine& Engine() { return engine_; }
  const AudioEngine& Engine() const { return engine_; }
  EngineSettings& Settings();
  const EngineSettings& Settings() const;
  UiSettings& Ui() { return ui_; }
  const UiSettings& Ui() const { return ui_; }

  // What the stored options do at start: the tempo limits, the levels held
  // to whole decibels, the buffer size, the balance, the animator's mode,
  // the gamepad and the start key.
  void ApplyStoredOptions();
  // At close: the start key is given back, the engine stops and saves, and
  // the options are written. Runs once.
  void Shutdown(SettingsStore& store);

  // Tempo and volume.
  void SetTempo(double b, bool checklimits);
  void SetVolume(int v);
  void DoubleTempo();
  void HalveTempo();
  // A wheel turn: delta in eighths of a degree (a notch is 120); with Ctrl
  // the volume. A new scroll starts the notch count afresh.
  void Wheel(int delta, bool volume, bool scrollBegins);
  void GamepadMoved(int x, int y);
  // A tempo the playback arrived at by itself (the trainer's, a master's):
  // shown, never published to a session.
  void TrainerTempo(double bpm);
  // A bar the playback began is heard.
  void BarHeard(const BarPlace& place);

  // Transport.
  void StartStop();
  void HotKeyPressed() { StartStop(); }
  // Buttons that went down (bit b: button b + 1): each starts or stops,
  // but while a song is chosen buttons 2 and 3 step to the previous and the
  // next song.
  void GamepadButtonPressed(uint32_t pressed = 1);
  bool IsPlaying() const;
  // The fade-out ended playback number serial; the device would not play.
  void PlaybackEnded(uint32_t serial);
  void PlaybackFailed(uint32_t serial);
  // A playback placed by the device's transport started or stopped with it
  // (another program may have rolled it).
  void TransportRolled(bool rolling);

  // Rhythm: the one way it changes, published whole and shown once.
  void ApplyRhythm(const Rhythm& rhythm, RhythmSource source);
  void RunRhythmCommand(RhythmCommand command);

  // Tap tempo.
  void TapPress();
  bool IsTapping() const { return tapSequence_ != nullptr; }
  void StopTapping();
  void TapTimedOut(int generation);
  void SetTapClock(std::function<uint32_t()> clock) { tapClock_ = std::move(clock); }

  // The options that act at once.
  void SetTempoLimits(double minBpm, double maxBpm);  // held, then the tempo within them
  void SetAnimatorMode(bool on);                      // on: single beats
  void SetGamepadOn(bool on);
  void SetJackConnect(bool on) { ui_.jackConnect = on; }  // from the next start
  // Off, follow or lead the transport of a device that has one; at once.
  void SetTransportMode(TransportMode mode);
  void SetHotKeyModifiers(int modifiers);
  // Whether the system-wide start key is registered (not where there is no
  // way to register one, or another program holds the combination).
  bool HotKeyWorks() const { return hotKeyWorks_; }
  // The key the desktop bound in this session, in its words; empty where the program grabs the key itself.
  const std::string& HotKeyDesktopKey() const { return desktopKey_; }
  void ChangeOutputDevice(const std::string& deviceGuidText);  // ends the playback
  void ChangeBufferSizeFactor(int factor, const std::string& deviceGuidText);

  // The network session (Link). The factory joins one (the platform's);
  // without it there is none to join.
  using SessionFactory = std::function<std::unique_ptr<SessionTimeline>(double bpm, bool shareStartStop)>;
  void SetSessionFactory(SessionFactory factory);
  bool LinkAvailable() const { return sessionFactory_ != nullptr; }
  // Joins or leaves at once; what plays goes on playing.
  void SetLinkOn(bool on);
  bool LinkOn() const { return session_ != nullptr; }
  void SetLinkStartStopSync(bool on);
  size_t LinkPeers() const;
  // On this thread, after the session said that something changed: its
  // tempo becomes ours, held within the tempo limits.
  void SessionChanged();
  // Whole beats until a start sounds on the session's next quantum
  // boundary; 0 when none waits.
  int LinkWaitingBeats() const;

  // MIDI (through the device's MIDI ports): the options' values reach the
  // playback; a received note or controller runs its action or is learned.
  void ApplyMidi();
  void SetMidiFollow(bool on);  // leaves the network session
  bool MidiFollowing() const;
  void MidiReceived(const MidiMessage& m);
  void LearnMidi(std::optional<MidiAction> action) { midiControl_.Learn(action); }
  std::optional<MidiAction> MidiLearning() const { return midiControl_.Learning(); }

  // Songs: a start plays the chosen one (from its chosen section) instead
  // of the rhythm; the keys and pedals step through the set list's songs
  // and the song's sections. A choice made while a song plays starts it
  // there at once (a section straight in, a song with its count-in).
  void ChooseSongs(std::vector<Song> songs, size_t index);
  void ClearSong();
  void StepSong(int direction);
  void StepSection(int direction);
  void PlayFromSection(size_t section);  // starts if stopped
  const SongChoice& Songs() const { return songChoice_; }

  // The practice tools and their log.
  void ApplyPractice(const PracticeSettings& values, SettingsStore& store);
  const PracticeLog& Practice() const { return practiceLog_; }
  void SetPracticeClock(std::function<int64_t()> clock) { practiceClock_ = std::move(clock); }
  void PracticeLineAdded() { practiceLog_.Clear(); }

 private:
  void ApplyTempo(double b, bool checklimits, bool publish);
  void SongChosen(bool countIn);
  void StartPlayback();
  void TransportShown(bool running);
  void RegisterTap();
  int64_t NowMs() const;
  MetronomeView& View() { return view_ ? *view_ : noView_; }

  AudioEngine& engine_;
  UiSettings& ui_;
  MetronomeView* view_ = nullptr;
  MetronomeView noView_;
  GlobalHotKey* hotKey_ = nullptr;
  bool hotKeyWorks_ = false;
  std::string desktopKey_;
  GamepadCapture* gamepad_ = nullptr;
  bool shutDown_ = false;
  bool runningShown_ = false;  // the start/stop picture shows playing

  WheelNotches wheelNotches_;
  std::unique_ptr<TapSequence> tapSequence_;
  int tapGeneration_ = 0;
  std::function<uint32_t()> tapClock_ = MillisecondTicks;
  PracticeLog practiceLog_;
  std::function<int64_t()> practiceClock_;  // milliseconds; the steady clock unless a test sets one
  SessionFactory sessionFactory_;
  std::unique_ptr<SessionTimeline> session_;
  bool toldTempoHeld_ = false;  // this session's
  MidiControl midiControl_;
  SongChoice songChoice_;
  bool lastStartWasSong_ = false;
  std::optional<double> tempoBeforeSong_;  // the user's, while a song shows its own
};

}  // namespace corvane
