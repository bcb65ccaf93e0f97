#pragma once
// The audio output layer over SDL2: every buffer of a device is mixed in
// SDL's audio callback into one stereo, signed 16-bit, 44,100 Hz stream. The
// device is opened when something plays and released after a few idle
// seconds, so that a stopped metronome costs neither us nor the sound server.
#include <memory>

#include "engine/audio_output.h"

namespace corvane {

class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;


  // Frames per SDL callback at most; smaller for small ring buffers, so that
  // two periods never exceed half the ring. Measured here through PulseAudio
  // (120 BPM, alternating 20 s runs): 2048 frames cost the server 2.1-4.5 %
  // of a core, 4096 frames 0.9-1.9 %; others saw 256 or fewer glitch under
  // load. The play cursor is interpolated between callbacks, so the long
  // period does not make beats jump.
  static constexpr int kPeriodFrames = 4096;
  static constexpr int kIdleCloseMilliseconds = 3000;

 private:
  uint32_t DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) override;
  uint32_t DoOpenDevice(const std::string& id, std::unique_ptr<AudioDevice>* device) override;

  bool initialised_ = false;
};

}  // namespace corvane
