#pragma once
// The audio engine: the live settings, the sounds, the output device and the
// playback, owned by one object that app/ and cli/ build and hand to whoever
// needs it. Its operations keep the names the rest of the program knows them
// by (EngineStartup, InitOutput, StartPlayback, StopAndWait, ...). All of
// them run on the user-interface thread; the streaming thread plays.
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio_output.h"
#include "engine/engine_settings.h"
#include "engine/sound_bank.h"
#include "engine/streaming.h"

namespace corvane {

class EngineUi;
class PollTimer;
class SettingsStore;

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
  void SetUi(EngineUi* ui) { ui_ = ui; }
  // Tests step the streaming thread by hand.
  void SetPollTimer(PollTimer* timer) { poll_ = timer; }

  // Loads the settings, lists the devices, loads the sounds, opens the
  // output of AudioDev and fills the tap buffer.
  void EngineStartup(const SettingsStore& store);
  // Saves the settings, releases the output, forgets the devices and sounds.
  void EngineShutdown(SettingsStore& store);

  void InitOutput(const std::string& deviceGuidText);
  void ReleaseOutput();  // stops playback first
  // Re-initialisation from the options: another device, another buffer size
  // (factor 2..7 times 8192 bytes; the size in use changes nothing).
  void ChangeOutputDevice(const std::string& deviceGuidText);
  void ChangeBufferSizeFactor(int factor, const std::string& deviceGuidText);

  void FillTapBuffer();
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

  // Playback.
  void StartPlayback();
  void RequestStop();  // returns at once; also safe from the streaming thread
  void StopAndWait();  // RequestStop, then waits until the thread has stopped the device
  bool IsPlaying() const { return !status_.Stopped.load(std::memory_order_acquire); }
  const PlaybackStatus& Status() const { return status_; }
  // A playback runs that nobody has asked to stop yet.
  bool HasPlayer() {
    std::lock_guard lock(playerMutex_);
    return player_ != nullptr;
  }
  uint32_t PlaybackSerial() const { return playbackSerial_.load(); }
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
  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<SoundBuffer> streamBuffer_;  // replaced only while no thread plays it
  std::unique_ptr<SoundBuffer> tapBuffer_;

  // Written by the streaming thread, read anywhere.
  PlaybackStatus status_;
  std::atomic<uint32_t> playbackSerial_{0};  // counts the playbacks started

  // The current player and those asked to stop but not yet joined.
  std::mutex playerMutex_;
  std::unique_ptr<TStreamingBuffer> player_;
  std::vector<std::unique_ptr<TStreamingBuffer>> retired_;
  PollTimer* poll_ = nullptr;
  std::unique_ptr<PollTimer> clockPoll_;
};

}  // namespace corvane
