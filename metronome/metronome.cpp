#include "metronome/metronome.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio_engine.h"
#include "engine/engine_limits.h"
#include "engine/meter.h"
#include "engine/session_timeline.h"
#include "metronome/global_input.h"
#include "metronome/slider_geometry.h"

namespace corvane {

Metronome::Metronome(AudioEngine& engine, UiSettings& ui) : engine_(engine), ui_(ui) {}

Metronome::~Metronome() {
  if (session_) engine_.SetSession(nullptr);
}

EngineSettings& Metronome::Settings() { return engine_.Settings(); }
const EngineSettings& Metronome::Settings() const { return engine_.Settings(); }

void Metronome::SetSystemInputs(GlobalHotKey* hotKey, GamepadCapture* gamepad) {
  hotKey_ = hotKey;
  gamepad_ = gamepad;
  if (!hotKey_) return;
  hotKey_->OnAnswer(
      [this](const std::string& key) {
        ui_.hotKeyDesktopKey = desktopKey_ = key;  // kept in the settings: what the desktop answers to
        View().HotKeyStateChanged();
      },
      [this] {
        hotKeyWorks_ = false;
        View().HotKeyStateChanged();
      });
}

void Metronome::ApplyStoredOptions() {
  EngineSettings& s = Settings();
  SetTempoLimits(ui_.minBpm, ui_.maxBpm);
  SetTempo(s.BPM, false);
  if (ui_.gamepadOn && gamepad_) gamepad_->Capture();
  // The levels move in whole decibels, 0 to -30.
  for (std::atomic<double>* ratio : {&s.VolRatioDownbeat, &s.VolRatioBeat, &s.VolRatioSubbeat, &s.VolRatioBell}) {
    const double decibels = std::clamp(-std::nearbyint(20 * std::log10(ratio->load())), 0.0, 30.0);
    ratio->store(std::pow(10.0, -decibels / 20.0));
  }
  if (ui_.bufferSizeFactor != 4) ChangeBufferSizeFactor(ui_.bufferSizeFactor, engine_.SelectedDeviceGuidText());
  engine_.SetMasterPan(std::clamp(s.MasterPan.load(), -10000, 10000));
  SetAnimatorMode(ui_.animatorMode);
  hotKeyWorks_ = hotKey_ && hotKey_->Register(ui_.hotKeyModifiers);
  if (ui_.linkOn) SetLinkOn(true);
  ApplyMidi();
}

void Metronome::Shutdown(SettingsStore& store) {
  if (shutDown_) return;
  shutDown_ = true;
  StopTapping();
  // Left before the engine stops: the session is not stopped for the others.
  if (session_) {
    engine_.SetSession(nullptr);
    session_.reset();
  }
  engine_.EngineShutdown(store);
  if (hotKey_) hotKey_->Unregister();
  SaveUiSettings(ui_, store);
}

// ---- tempo and volume ----------------------------------------------------------

void Metronome::SetTempo(double b, bool checklimits) { ApplyTempo(b, checklimits, true); }

void Metronome::ApplyTempo(double b, bool checklimits, bool publish) {
  EngineSettings& s = Settings();
  if (std::isnan(b)) return;  // nothing sensible to play; keep the tempo
  if (checklimits) {
    b = std::max(std::min(b, s.MaxBPM.load()), s.MinBPM.load());
  } else {
    b = ClampTempo(b);
  }
  s.BPM = b;
  if (publish) engine_.PublishTempo(b);
  practiceLog_.TempoPlayed(b);
  View().TempoChanged();
}

namespace {

// A session keeps its tempo as a whole number of microseconds a beat: 134
// comes back as 134.000058. Shown and kept to a thousandth of a beat a
// minute, the tempo reads as it was set.
double SessionTempoShown(double bpm) { return std::round(bpm * 1000) / 1000; }

}  // namespace

void Metronome::TrainerTempo(double bpm) {
  // A stopped song's tempos still on their way are not shown over the user's.
  if (!runningShown_ && lastStartWasSong_) return;
  ApplyTempo(LinkOn() ? SessionTempoShown(bpm) : bpm, false, false);
}

void Metronome::BarHeard(const BarPlace& place) {
  if (runningShown_) View().BarShown(place);  // not one still on its way after a stop
}

void Metronome::SetVolume(int v) {
  engine_.SetMasterVolume(ClampVolume(v));
  View().VolumeChanged();
}

void Metronome::DoubleTempo() { SetTempo(DoubledTempo(Settings().BPM), false); }
void Metronome::HalveTempo() { SetTempo(HalvedTempo(Settings().BPM), false); }

void Metronome::Wheel(int delta, bool volume, bool scrollBegins) {
  if (IsTapping()) StopTapping();
  if (scrollBegins) wheelNotches_.Reset();
  if (volume) {
    SetVolume(Settings().MasterVol + delta);
  } else if (const int notches = wheelNotches_.Add(delta)) {
    SetTempo(Settings().BPM + notches, false);  // one beat per minute a notch; less than a notch waits for more
  }
}

void Metronome::GamepadMoved(int x, int y) {
  const EngineSettings& s = Settings();
  if (x == 0) SetTempo(s.BPM - 4, true);
  if (x == 65535) SetTempo(s.BPM + 4, true);
  if (y == 0) SetVolume(s.MasterVol + 250);
  if (y == 65535) SetVolume(s.MasterVol - 250);
}

// ---- transport ---------------------------------------------------------------------

bool Metronome::IsPlaying() const { return engine_.IsPlaying(); }

void Metronome::StartStop() {
  if (!engine_.OutputReady()) {
    View().Say(kNoDevice);
    return;
  }
  // Following a clock that has not started: the start waits for it, and a
  // second press takes it back.
  if (IsPlaying() || (runningShown_ && engine_.FollowsMidiClock())) {
    engine_.StopAndWait();
    TransportShown(false);
  } else {
    if (IsTapping()) StopTapping();
    StartPlayback();
    TransportShown(true);
  }
}

void Metronome::GamepadButtonPressed(uint32_t pressed) {
  constexpr uint32_t kPrevious = 1u << 1, kNext = 1u << 2;
  if (songChoice_.Current() && (pressed & (kPrevious | kNext))) {
    StepSong(pressed & kNext ? 1 : -1);
    pressed &= ~(kPrevious | kNext);
  }
  if (pressed) StartStop();
}

void Metronome::PlaybackEnded(uint32_t serial) {
  // A start after the fade-out's end and before this call keeps its picture.
  if (serial != engine_.PlaybackSerial()) return;
  TransportShown(false);
  // A song has ended: the set list's next one, when the user wants it.
  if (lastStartWasSong_ && ui_.songGoOn && songChoice_.StepSong(1)) {
    SongChosen(true);
    StartStop();
  }
}

void Metronome::PlaybackFailed(uint32_t serial) {
  if (serial != engine_.PlaybackSerial()) return;
  TransportShown(false);
  View().Say(kNoDevice);
}

int64_t Metronome::NowMs() const {
  if (practiceClock_) return practiceClock_();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Metronome::TransportRolled(bool rolling) {
  if (rolling != runningShown_) TransportShown(rolling);
}

void Metronome::SetTransportMode(TransportMode mode) {
  ui_.transportMode = static_cast<int>(mode);
  // The playback is replaced; a transport that rolls is left to roll.
  engine_.SetTransportMode(mode);
  if (runningShown_ && !engine_.IsPlaying()) TransportShown(false);
}

// ---- the network session --------------------------------------------------------

void Metronome::SetSessionFactory(SessionFactory factory) {
  sessionFactory_ = std::move(factory);
  View().LinkChanged();
}

void Metronome::SetLinkOn(bool on) {
  if (on == LinkOn() || (on && !sessionFactory_)) return;
  if (on) SetMidiFollow(false);  // one timeline places the playback
  ui_.linkOn = on;
  const bool playing = IsPlaying();
  if (on) {
    toldTempoHeld_ = false;
    session_ = sessionFactory_(Settings().BPM, ui_.linkStartStopSync);
    engine_.SetSession(session_.get());
  } else {
    engine_.SetSession(nullptr);
    session_.reset();
  }
  // The playback was replaced: what played plays on, placed anew.
  if (playing)
    engine_.StartPlayback();
  else if (runningShown_)
    TransportShown(false);
  View().LinkChanged();
}

void Metronome::SetLinkStartStopSync(bool on) {
  ui_.linkStartStopSync = on;
  if (session_) session_->ShareStartStop(on);
}

size_t Metronome::LinkPeers() const { return session_ ? session_->Peers() : 0; }

int Metronome::LinkWaitingBeats() const { return engine_.WaitingBeats(); }

void Metronome::SessionChanged() {
  if (!session_) return;
  const EngineSettings& s = Settings();
  const double bpm = SessionTempoShown(session_->Tempo());
  const double held = std::clamp(bpm, s.MinBPM.load(), s.MaxBPM.load());
  if (held != bpm && !toldTempoHeld_) {
    toldTempoHeld_ = true;
    View().SessionTempoHeld(bpm, held);
  }
  if (held != s.BPM.load()) ApplyTempo(held, false, false);
  View().LinkChanged();
}

// ---- MIDI ---------------------------------------------------------------------

void Metronome::ApplyMidi() {
  const MidiSettings& m = ui_.midi;
  engine_.SetMidiOut(m.clockOut, m.notesOut);
  engine_.SetMidiNotes(m.notes);
  engine_.SetMidiDelay(m.delayMs);
  if (m.follow != MidiFollowing()) SetMidiFollow(m.follow);
}

bool Metronome::MidiFollowing() const { return engine_.FollowsMidiClock(); }

void Metronome::SetMidiFollow(bool on) {
  if (on) SetLinkOn(false);
  ui_.midi.follow = on;
  if (on == MidiFollowing()) return;
  const bool playing = IsPlaying();
  engine_.FollowMidiClock(on);
  // Leaving the clock, what played plays on by itself; following it, the
  // clock starts and stops us.
  if (playing && !on)
    engine_.StartPlayback();
  else if (runningShown_)
    TransportShown(false);
  View().MidiFollowChanged();
}

void Metronome::MidiReceived(const MidiMessage& m) {
  const MidiControl::Outcome o = midiControl_.Received(m, ui_.midi.bindings);
  if (o.learned) View().MidiLearned(*o.learned);
  if (!o.run) return;
  switch (*o.run) {
    case MidiAction::StartStop: StartStop(); break;
    case MidiAction::Tap: TapPress(); break;
    case MidiAction::TempoUp: SetTempo(Settings().BPM + 1, true); break;
    case MidiAction::TempoDown: SetTempo(Settings().BPM - 1, true); break;
    case MidiAction::TempoUpFive: SetTempo(Settings().BPM + 5, true); break;
    case MidiAction::TempoDownFive: SetTempo(Settings().BPM - 5, true); break;
    case MidiAction::NextPreset:
    case MidiAction::PreviousPreset:
    case MidiAction::Flasher: View().MidiActionAsked(*o.run); break;
    case MidiAction::NextSong: StepSong(1); break;
    case MidiAction::PreviousSong: StepSong(-1); break;
  }
}

void Metronome::ChooseSongs(std::vector<Song> songs, size_t index) {
  songChoice_.Choose(std::move(songs), index);
  SongChosen(true);
}

void Metronome::ClearSong() {
  songChoice_.Clear();
  SongChosen(true);
}

void Metronome::StepSong(int direction) {
  if (songChoice_.StepSong(direction)) SongChosen(true);
}

void Metronome::StepSection(int direction) {
  if (songChoice_.StepSection(direction)) SongChosen(false);
}

void Metronome::PlayFromSection(size_t section) {
  if (!songChoice_.ChooseSection(section)) return;
  SongChosen(true);
  if (!IsPlaying()) StartStop();
}

void Metronome::SongChosen(bool countIn) {
  Settings().Song.Set(songChoice_.Play(countIn));
  View().SongChanged();
  // A playing song starts again from what was chosen; the plain rhythm plays on.
  if (IsPlaying() && !engine_.OnTransport() && (songChoice_.Current() || lastStartWasSong_)) {
    engine_.StopAndWait();
    lastStartWasSong_ = songChoice_.Current() != nullptr;
    engine_.StartPlayback();
  }
}

void Metronome::StartPlayback() {
  // A jump while playing is straight in; a start counts in again.
  Settings().Song.Set(songChoice_.Play(true));
  lastStartWasSong_ = songChoice_.Current() != nullptr;
  if (lastStartWasSong_ && !tempoBeforeSong_) tempoBeforeSong_ = Settings().BPM.load();
  engine_.StartPlayback();
}

void Metronome::TransportShown(bool running) {
  runningShown_ = running;
  // A song's tempos were shown on the way; the user's own is back.
  if (!running && tempoBeforeSong_) {
    ApplyTempo(*tempoBeforeSong_, false, false);
    tempoBeforeSong_.reset();
  }
  View().TransportChanged(running);
  const int64_t now = NowMs();
  if (running) {
    View().PracticeResumed();
    // The trainer plays from its own start tempo, whatever the slider says.
    const auto practice = Settings().Practice.Load();
    practiceLog_.Started(now, practice->trainer.on ? ClampTempo(practice->trainer.start) : Settings().BPM.load());
    return;
  }
  if (!practiceLog_.Playing()) return;
  practiceLog_.Stopped(now);
  if (!practiceLog_.WorthALine()) return;
  View().OfferPractice();
}

// ---- rhythm --------------------------------------------------------------------------

void Metronome::ApplyRhythm(const Rhythm& rhythm, RhythmSource source) {
  Settings().ApplyRhythm(rhythm);
  View().RhythmChanged(source);
}

void Metronome::RunRhythmCommand(RhythmCommand command) {
  ApplyRhythm(RhythmAfter(command, Settings().rhythm.Get()), RhythmSource::Command);
}

// ---- tap tempo -------------------------------------------------------------------------

void Metronome::TapPress() {
  if (IsPlaying()) StartStop();
  if (!IsTapping()) {
    tapSequence_ = std::make_unique<TapSequence>();
    ++tapGeneration_;
    View().TappingChanged(true);
  }
  RegisterTap();
}

void Metronome::StopTapping() {
  View().TappingChanged(false);
  View().DisarmTapTimeout();  // a tick in progress is waited for; its posted end is ignored
  tapSequence_.reset();
}

void Metronome::TapTimedOut(int generation) {
  if (generation == tapGeneration_ && IsTapping()) StopTapping();
}

void Metronome::RegisterTap() {
  const std::optional<double> tempo = tapSequence_->RegisterTap(tapClock_(), ui_.tapPrecision);
  if (tempo) SetTempo(*tempo, true);
  if (tempo || tapSequence_->Taps() == 1) {
    // Three beats from this tap; a lone tap waits three beats of the slowest
    // tempo, so that a stray tap never averages into the next sequence.
    View().ArmTapTimeout(TapTimeoutMs(tempo ? Settings().BPM.load() : Settings().MinBPM.load()), tapGeneration_);
  }
  View().Tapped();
  engine_.PlayTap();
}

// ---- options that act at once -----------------------------------------------------------

void Metronome::SetTempoLimits(double minBpm, double maxBpm) {
  EngineSettings& s = Settings();
  corvane::SetTempoLimits(s, minBpm, maxBpm);
  ui_.minBpm = static_cast<int>(s.MinBPM.load());
  ui_.maxBpm = static_cast<int>(s.MaxBPM.load());
}

void Metronome::SetAnimatorMode(bool on) {
  ui_.animatorMode = on;
  View().AnimatorModeChanged(on);
  if (on) ApplyRhythm({"x", "", 1}, RhythmSource::Options);  // the animator counts single beats
}

void Metronome::SetGamepadOn(bool on) {
  ui_.gamepadOn = on;
  if (!gamepad_) return;
  if (on)
    gamepad_->Capture();
  else
    gamepad_->Release();
}

void Metronome::SetHotKeyModifiers(int modifiers) {
  ui_.hotKeyModifiers = modifiers & 3;
  if (!hotKey_) return;
  hotKey_->Unregister();
  hotKeyWorks_ = hotKey_->Register(ui_.hotKeyModifiers);
}

void Metronome::ChangeOutputDevice(const std::string& deviceGuidText) {
  TransportShown(false);  // reopening the device ends the stream
  engine_.ChangeOutputDevice(deviceGuidText);
}

void Metronome::ChangeBufferSizeFactor(int factor, const std::string& deviceGuidText) {
  ui_.bufferSizeFactor = std::clamp(factor, 2, 7);
  engine_.ChangeBufferSizeFactor(ui_.bufferSizeFactor, deviceGuidText);
  TransportShown(IsPlaying());
}

// ---- practice -----------------------------------------------------------------------------

void Metronome::ApplyPractice(const PracticeSettings& values, SettingsStore& store) {
  Settings().Practice.Set(values);
  SavePracticeSettings(values, store);
}

}  // namespace corvane
