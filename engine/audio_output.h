#pragma once
// The audio output layer: what the engine needs of a sound device, kept
// small so that every platform can provide it. A device is opened by its
// identifier text; it carries looping and one-shot buffers of mono 16-bit
// 44,100 Hz samples with lock, unlock, play, stop, cursors, volume and pan.
// Every operation returns a Result: success, or a code (see diagnostics.h)
// with the layer's own account of the failure where it has one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"

namespace corvane {

inline constexpr const char* kDefaultDeviceId = "{00000000-0000-0000-0000-000000000000}";
inline constexpr int32_t kSilentVolume = -10000;  // hundredths of a decibel

struct AudioDeviceInfo {
  std::string id;    // braced upper-case GUID text; kDefaultDeviceId for the default
  std::string name;  // what the user sees
};

// Something asleep that a device may wake from its own thread.
class Wakeable {
 public:
  virtual void Wake() = 0;

 protected:
  ~Wakeable() = default;
};

// Each class checks the arguments once in its public methods and hands only
// valid ones to the implementation's private Do... methods.
class SoundBuffer {
 public:
  explicit SoundBuffer(uint32_t bytes) : size_(bytes) {}
  virtual ~SoundBuffer() = default;
  uint32_t Size() const { return size_; }  // bytes

  // One writable region of length bytes at offset (never wrapping), both on
  // sample boundaries.
  Result Lock(uint32_t offset, uint32_t length, int16_t** region, uint32_t* regionBytes);
  Result Unlock(int16_t* region, uint32_t regionBytes);

  Result SetCurrentPosition(uint32_t byteOffset);  // below Size()
  Result Play(bool looping) { return DoPlay(looping); }
  Result Stop() { return DoStop(); }
  // playCursor: the byte now audible, as near as the layer can tell.
  // writeCursor: the next byte the device will take; everything before it
  // (back to the play cursor) is already on its way, everything after it may
  // still be written. Either may be null.
  Result GetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor);

  // The most bytes the device takes from the buffer at once (its period),
  // so that a refill is never late; 0 when the device takes them smoothly.
  uint32_t HandoverBytes() const { return DoHandoverBytes(); }

  // Asks the device to wake `sleeper` from its own thread whenever it starts
  // taking from the other half of the buffer, so that a writer sleeps until
  // a half is free rather than watching the cursor; null ends it. False when
  // the device does not: its cursor moves smoothly and can be timed.
  bool WakeOnHalfTaken(Wakeable* sleeper) { return DoWakeOnHalfTaken(sleeper); }

  // Hundredths of a decibel, 0 to -10000 (silence); held within that range.
  Result SetVolume(int32_t volume);
  // -10000 (left only) to 10000 (right only): the other side is attenuated
  // by that many hundredths of a decibel. Held within that range.
  Result SetPan(int32_t pan);

 private:
  virtual Result DoLock(uint32_t offset, uint32_t length, int16_t** region) = 0;
  virtual Result DoUnlock(int16_t* region, uint32_t regionBytes) = 0;
  virtual Result DoSetCurrentPosition(uint32_t byteOffset) = 0;
  virtual Result DoPlay(bool looping) = 0;
  virtual Result DoStop() = 0;
  virtual Result DoGetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) = 0;
  virtual Result DoSetVolume(int32_t volume) = 0;
  virtual Result DoSetPan(int32_t pan) = 0;
  virtual uint32_t DoHandoverBytes() const { return 0; }
  virtual bool DoWakeOnHalfTaken(Wakeable*) { return false; }

  const uint32_t size_;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // A buffer of a whole, non-zero number of samples.
  Result CreateBuffer(uint32_t bytes, std::unique_ptr<SoundBuffer>* buffer);

 private:
  virtual Result DoCreateBuffer(uint32_t bytes, std::unique_ptr<SoundBuffer>* buffer) = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // The output devices, the system's default first. A failure leaves the list empty.
  Result EnumerateDevices(std::vector<AudioDeviceInfo>* devices);
  // A device by its identifier; kDefaultDeviceId is the system's default.
  Result OpenDevice(const std::string& id, std::unique_ptr<AudioDevice>* device);

 private:
  virtual Result DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) = 0;
  virtual Result DoOpenDevice(const std::string& id, std::unique_ptr<AudioDevice>* device) = 0;
};

// Linear gains of the two channels for a volume and a pan in the units above.
struct ChannelGains {
  float left = 1, right = 1;
};
ChannelGains GainsFor(int32_t volume, int32_t pan);

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" derived from a device's name, so
// that the same device has the same identifier in every run.
std::string DeviceIdFromName(const std::string& name);

}  // namespace corvane
