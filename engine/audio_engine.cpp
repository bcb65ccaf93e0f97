#include "engine/audio_engine.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "engine/poll_timer.h"
#include "engine/streaming.h"
#include "base/diagnostics.h"
#include "settings/settings_store.h"

namespace corvane {

namespace {
constexpr uint32_t kTapBufferBytes = 8192;

// Level, balance and the tap are best effort: a device that refuses one
// plays on as it was, and the next change tries again.
void ApplyVolume(SoundBuffer* buffer, int volume) {
  if (buffer) (void)buffer->SetVolume(volume <= -3000 ? kSilentVolume : volume);
}
}  // namespace

AudioEngine::AudioEngine(AudioBackend* backend, EngineUi* ui)
    : backend_(backend), ui_(ui), clockPoll_(std::make_unique<ClockPollTimer>()) {}

AudioEngine::~AudioEngine() { ReleaseOutput(); }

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

void AudioEngine::EngineShutdown(SettingsStore& store) {
  SaveEngineSettings(settings_, store, SelectedDeviceGuidText());
  ReleaseOutput();
  deviceGuidTexts_.clear();
  deviceNames_.clear();
  sounds_.Clear();
}

void AudioEngine::InitOutput(const std::string& deviceGuidText) {
  outputReady_ = true;
  selectedDevice_ = 0;
  for (size_t i = 0; i < deviceGuidTexts_.size(); ++i)
    if (deviceGuidTexts_[i] == deviceGuidText) selectedDevice_ = static_cast<int16_t>(i);

  // No device list (no driver, or it lists nothing): the engine is not ready.
  if (!backend_ || deviceGuidTexts_.empty()) {
    outputReady_ = false;
    outputInitError_ = backend_ ? rc::NoAudioDevice : rc::NoAudioDriver;
    CheckHR(outputInitError_, "Failed to initialize DirectSound driver");
    return;
  }
  const std::string& id = deviceGuidTexts_[static_cast<size_t>(selectedDevice_)];
  if (Result opened = backend_->OpenDevice(id, &device_); CheckHR(opened, "Failed to initialize DirectSound driver")) {
    outputReady_ = false;
    outputInitError_ = std::move(opened);
    device_.reset();
    return;
  }
  const uint32_t size = static_cast<uint32_t>(std::clamp(settings_.BufferSize.load(), 16384, 57344));
  if (Result created = device_->CreateBuffer(size, &streamBuffer_); CheckHR(created, "Failed creating a sound buffer")) {
    // Without a streaming buffer nothing can play.
    outputReady_ = false;
    outputInitError_ = std::move(created);
  }
  CheckHR(device_->CreateBuffer(kTapBufferBytes, &tapBuffer_), "Failed creating sound buffer for Tap sound");
  // Filled whenever the output is created: a new device or buffer size must
  // not leave the tap silent.
  FillTapBuffer();
  SetMasterVolume(settings_.MasterVol);
  SetMasterPan(settings_.MasterPan);
}

void AudioEngine::ReleaseOutput() {
  StopAndWait();
  tapBuffer_.reset();
  streamBuffer_.reset();
  device_.reset();
  outputReady_ = false;  // nothing to play on until the output is opened again
}

void AudioEngine::FillTapBuffer() {
  if (!tapBuffer_) return;
  int16_t* region = nullptr;
  uint32_t bytes = 0;
  if (CheckHR(tapBuffer_->Lock(0, tapBuffer_->Size(), &region, &bytes), "Cannot lock the buffer for Tap sound")) return;
  const SoundSnapshot sound = sounds_.Samples(SoundSlot::Sound2);
  const size_t copy = std::min<size_t>(sound->samples.size() * 2, bytes);
  if (copy > 0) std::memcpy(region, sound->samples.data(), copy);
  CheckHR(tapBuffer_->Unlock(region, bytes), "Failed unlocking the buffer for Tap sound");
}

void AudioEngine::PlayTap() {
  if (tapBuffer_) (void)tapBuffer_->Play(false);
}

void AudioEngine::SetMasterVolume(int volume) {
  settings_.MasterVol = volume;
  ApplyVolume(streamBuffer_.get(), volume);
  ApplyVolume(tapBuffer_.get(), volume);
}

void AudioEngine::ChangeSound(SoundSlot slot, const std::string& fileName) {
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
  if (streamBuffer_) (void)streamBuffer_->SetPan(pan);
  if (tapBuffer_) (void)tapBuffer_->SetPan(pan);
}

void AudioEngine::ChangeOutputDevice(const std::string& deviceGuidText) {
  ReleaseOutput();
  InitOutput(deviceGuidText);
}

void AudioEngine::ChangeBufferSizeFactor(int factor, const std::string& deviceGuidText) {
  factor = std::clamp(factor, 2, 7);
  if (factor == settings_.BufferSize / 8192) return;
  ReleaseOutput();
  settings_.BufferSize = factor * 8192;
  InitOutput(deviceGuidText);
}

std::string AudioEngine::SelectedDeviceGuidText() const {
  const auto i = static_cast<size_t>(selectedDevice_);
  return i < deviceGuidTexts_.size() ? deviceGuidTexts_[i] : kDefaultDeviceId;
}

}  // namespace corvane
