/*
 * Runs the output side of the engine: it lists the backend's devices, opens the chosen one with a
 * period derived from the buffer size, and starts, stops and replaces playbacks. A playback is a
 * TStreamingBuffer handed to the mixer by a callback given to StartSound. Detach takes it back by
 * clearing the mixer's player and synchronizing with the device before freeing it. When a session
 * or a device transport places the playback, PlaceOnTransport readies a waiting player, and start
 * and stop become roll requests instead. playbackSerial_ numbers each player, so a failure
 * reported to the UI names the right playback.
 */
#include "engine/audio_engine.h"

#include <algorithm>
#include <cmath>

#include "base/diagnostics.h"
#include "engine/engine_ui.h"
#include "engine/midi_port.h"
#include "engine/session_timeline.h"
#include "engine/streaming.h"
#include "settings/settings_store.h"

namespace corvane {

// Clamps factor to 2..7 and doubles 256 frames for each step above 2: factor 2 gives 256, factor 4
// gives 1024 and factor 7 gives 8192.
uint32_t PeriodFramesForFactor(int factor) { return 256u << (std::clamp(factor, 2, 7) - 2); }

// The session source reports MIDI to the same UI the engine notifies.
AudioEngine::AudioEngine(AudioBackend* backend, EngineUi* ui) : backend_(backend), ui_(ui) { source_.SetMidiListener(ui); }

AudioEngine::~AudioEngine() { ReleaseOutput(); }

// CheckHR is true on failure here, so the device lists are filled only when enumeration succeeds.
// Otherwise they stay empty and InitOutput reports that there is no device.
void AudioEngine::EngineStartup(const SettingsStore& store) {
  LoadEngineSettings(settings_, store);
  deviceGuidTexts_.clear();
  deviceNames_.clear();
  std::vector<AudioDeviceInfo> devices;
  if (backend_ && !CheckHR(backend_->EnumerateDevices(&devices), "Failed enumerating sound devices")) {
    for (const AudioDeviceInfo& d : devices) {
      deviceGuidTexts_.push_back(d.id);
      deviceNames_.push_back(d.name);
    }
  }
  sounds_.Startup(settings_, defaults::BellFile);
  InitOutput(settings_.AudioDev.Get());
}

// The settings are saved before the device list is cleared, because the saved device GUID is
// looked up in that list.
void AudioEngine::EngineShutdown(SettingsStore& store) {
  SaveEngineSettings(settings_, store, SelectedDeviceGuidText());
  ReleaseOutput();
  deviceGuidTexts_.clear();
  deviceNames_.clear();
  sounds_.Clear();
}

void AudioEngine::InitOutput(const std::string& deviceGuidText) {
  outputReady_ = true;
  // A GUID that is not in the list falls back to the first device, index 0.
  selectedDevice_ = 0;
  for (size_t i = 0; i < deviceGuidTexts_.size(); ++i)
    if (deviceGuidTexts_[i] == deviceGuidText) selectedDevice_ = static_cast<int16_t>(i);

  // No device list (no driver, or it lists nothing): the engine is not ready.
  if (!backend_ || deviceGuidTexts_.empty()) {
    outputReady_ = false;
    // No backend at all counts as a missing driver; a backend with an empty device list counts as
    // a missing device.
    outputInitError_ = backend_ ? rc::NoAudioDevice : rc::NoAudioDriver;
    CheckHR(outputInitError_, "Failed to initialize DirectSound driver");
    return;
  }
  const std::string& id = deviceGuidTexts_[static_cast<size_t>(selectedDevice_)];
  // BufferSize is clamped to 16384..57344 bytes before the division, so factor lies in 2..7. For
  // example, 40000 gives 40000 / 8192 = 4 and a 1024-frame period.
  const int factor = std::clamp(settings_.BufferSize.load(), 16384, 57344) / 8192;
  const OutputRequest request{&source_, PeriodFramesForFactor(factor)};
  if (Result opened = backend_->OpenDevice(id, request, &device_);
      CheckHR(opened, "Failed to initialize DirectSound driver")) {
    outputReady_ = false;
    outputInitError_ = std::move(opened);
    device_.reset();
    return;
  }
  // The rate is set before SetMidiDelay, which converts milliseconds to frames with it.
  // SetMidiPort runs after device_ is set because it checks whether the open device is JACK's.
  sounds_.SetOutputRate(device_->SampleRate());
  SetMasterVolume(settings_.MasterVol);
  SetMasterPan(settings_.MasterPan);
  SetMidiDelay(midiDelayMs_);  // in frames of this device's rate
  SetMidiPort(midiPort_);      // JACK's device has MIDI ports of its own
  ApplyTransportMode();
}

void AudioEngine::SetTransportMode(TransportMode mode) {
  // An unchanged mode reopens nothing. While a session exists, the new mode is only stored,
  // because a session forces the transport off.
  if (mode == transportMode_) return;
  transportMode_ = mode;
  if (device_ && device_->HasTransport() && !session_) {
    Detach();
    ApplyTransportMode();
  }
}

void AudioEngine::SetSession(SessionTimeline* session) {
  if (session == session_) return;
  // The old playback is detached and the device synchronized before session_ changes, so the
  // device thread stops reading the old session before the caller may free it.
  Detach();
  source_.SetSession(session);
  if (device_) device_->Synchronize();
  session_ = session;
  if (device_) ApplyTransportMode();
}

void AudioEngine::SetMidiOut(bool clock, bool notes) {
  mixer_.Midi().clock = clock;
  mixer_.Midi().notes = notes;
}

void AudioEngine::SetUi(EngineUi* ui) {
  ui_ = ui;
  source_.SetMidiListener(ui);
  SetMidiPort(midiPort_);
}

void AudioEngine::SetMidiPort(MidiPort* port) {
  midiPort_ = port;
  // JACK's device has MIDI of its own: the port is then not used, and its
  // notes do not reach the window beside the device's (one sender each).
  const bool used = port && !(device_ && SelectedDeviceGuidText() == kJackDeviceId);
  if (port) port->SetListener(used ? ui_ : nullptr);
  source_.SetMidiPort(device_ && used ? port : nullptr);
  if (device_) device_->Synchronize();  // a port taken away is no longer used
}

void AudioEngine::SetMidiDelay(double ms) {
  // Clamped to 0..250 ms and converted at the output rate: 10 ms at 48000 Hz gives lround(480) =
  // 480 frames.
  midiDelayMs_ = std::clamp(ms, 0.0, 250.0);
  mixer_.Midi().delayFrames = static_cast<uint32_t>(std::lround(midiDelayMs_ * sounds_.OutputRate() / 1000));
}

void AudioEngine::PublishTempo(double bpm) {
  if (session_) session_->SetTempo(bpm);
}

void AudioEngine::ApplyTransportMode() {
  // A session places the playback; the device's transport is left alone.
  const TransportMode mode = session_ ? TransportMode::Off : transportMode_;
  // If setting the device's transport fails, no player is placed. Otherwise a player waits
  // whenever a session, or a transport mode other than Off, will start it.
  if (device_->HasTransport() && CheckHR(device_->SetTransportMode(mode), "Cannot use the transport")) return;
  if (session_ || (device_->HasTransport() && mode != TransportMode::Off)) PlaceOnTransport();
}

void AudioEngine::PlaceOnTransport() {
  Detach();
  // Reclaim runs only after Detach, when no player renders from the settings and sounds.
  settings_.Reclaim();
  sounds_.Reclaim();
  // fetch_add returns the old count, so the first playback gets serial 1.
  const uint32_t serial = playbackSerial_.fetch_add(1) + 1;
  StreamingContext context{settings_, sounds_, status_, ui_, serial};
  context.onTransport = true;
  context.midi = &mixer_.Midi();
  player_ = std::make_unique<TStreamingBuffer>(context);
  device_->StartSound([this] { mixer_.SetPlayer(player_.get()); });
  onTransport_ = true;
  (void)device_->Activate();
}

void AudioEngine::ReleaseOutput() {
  Detach();
  source_.SetMidiPort(nullptr);
  device_.reset();
  outputReady_ = false;  // nothing to play on until the output is opened again
}

void AudioEngine::PlayTap() {
  if (!device_) return;
  device_->StartSound([this] { mixer_.PlayTap(); });
  (void)device_->Activate();  // best effort: the next tap tries again
}

void AudioEngine::StartPlayback() {
  // Under a transport the player already exists, so a start only activates the device and asks the
  // session source or the device transport to roll.
  if (onTransport_) {
    if (CheckHR(device_->Activate(), "Cannot start the sound device")) {
      if (ui_) ui_->PlaybackFailed(playbackSerial_.load());
      return;
    }
    if (session_)
      source_.Roll(true);
    else
      device_->RollTransport(true);
    return;
  }
  // While a player is still running, a second start does nothing; a player that has ended, for
  // example after its fade-out, is replaced.
  if (!device_ || (player_ && !player_->Ended())) return;
  Detach();             // a playback whose fade-out has ended
  settings_.Reclaim();  // nothing renders now
  sounds_.Reclaim();
  // Playing from here on: a second start/stop press right after the first
  // must stop, not start again.
  status_.Stopped.store(false, std::memory_order_release);
  const uint32_t serial = playbackSerial_.fetch_add(1) + 1;
  StreamingContext context{settings_, sounds_, status_, ui_, serial};
  context.midi = &mixer_.Midi();
  player_ = std::make_unique<TStreamingBuffer>(context);
  device_->StartSound([this] { mixer_.SetPlayer(player_.get()); });
  // On a failed activation the new player is detached again, which sets Stopped back to true, and
  // the UI is told this serial failed.
  if (CheckHR(device_->Activate(), "Cannot start the sound device")) {
    Detach();
    if (ui_) ui_->PlaybackFailed(serial);
  }
}

void AudioEngine::StopAndWait() {
  // Under a transport, a stop only asks it to stop rolling; the player stays attached for the next
  // roll.
  if (onTransport_ && session_)
    source_.Roll(false);
  else if (onTransport_)
    device_->RollTransport(false);
  else
    Detach();
}

void AudioEngine::Detach() {
  onTransport_ = false;
  if (player_) {
    // The order matters: the mixer stops seeing the player, Synchronize waits out the device's
    // current render, and only then is the player freed.
    mixer_.SetPlayer(nullptr);
    device_->Synchronize();
    player_.reset();
  }
  // Stopped is set even when there was no player, so Status reads stopped after any Detach.
  status_.Stopped.store(true, std::memory_order_release);
}

void AudioEngine::SetMasterVolume(int volume) {
  settings_.MasterVol = volume;
  // Volumes at or below -3000 are sent as kSilentVolume, while the setting keeps the value given.
  if (device_) device_->SetVolume(volume <= -3000 ? kSilentVolume : volume);
}

void AudioEngine::ChangeSound(SoundSlot slot, const std::string& fileName) {
  // A throwing Load stops before the file name is recorded, so a failed load leaves the stored
  // name unchanged.
  sounds_.Load(slot, fileName, settings_.Boost6dB);
  (slot == SoundSlot::Sound1 ? settings_.Sound1File : settings_.Sound2File).Set(fileName);
}

std::optional<std::string> AudioEngine::ChooseSound(SoundSlot slot, const std::string& fileName) {
  if (auto why = sounds_.LoadPlayable(slot, fileName, settings_.Boost6dB)) return why;
  (slot == SoundSlot::Sound1 ? settings_.Sound1File : settings_.Sound2File).Set(fileName);
  return std::nullopt;
}

void AudioEngine::SetMasterPan(int pan) {
  settings_.MasterPan = pan;
  if (device_) device_->SetPan(pan);
}

void AudioEngine::ChangeOutputDevice(const std::string& deviceGuidText) {
  ReleaseOutput();
  InitOutput(deviceGuidText);
}

void AudioEngine::ChangeBufferSizeFactor(int factor, const std::string& deviceGuidText) {
  factor = std::clamp(factor, 2, 7);
  // Reopens only on a real change: a factor of 9 clamps to 7, and if BufferSize is already 57344
  // nothing happens. Otherwise the output is released before BufferSize changes and is then
  // reopened with the new size.
  if (factor == settings_.BufferSize / 8192) return;
  ReleaseOutput();
  settings_.BufferSize = factor * 8192;
  InitOutput(deviceGuidText);
}

std::string AudioEngine::SelectedDeviceGuidText() const {
  const auto i = static_cast<size_t>(selectedDevice_);
  // An index past the end of the list, as with no devices, yields kDefaultDeviceId.
  return i < deviceGuidTexts_.size() ? deviceGuidTexts_[i] : kDefaultDeviceId;
}

}  // namespace corvane
