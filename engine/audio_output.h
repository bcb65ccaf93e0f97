#pragma once
// The audio output layer: what the engine needs of a sound device, kept
// small so that every platform can provide it. A device pulls: on its own
// thread it asks its source for the next period of mono samples and says
// when the first of them will be heard; it turns them into its own format
// with the master volume and pan. Every operation that can fail returns a
// Result: success, or a code (see diagnostics.h) with the layer's own
// account of the failure where it has one.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"
#include "engine/transport.h"

namespace corvane {

class MidiPeriod;

inline constexpr const char* kDefaultDeviceId = "{00000000-0000-0000-0000-000000000000}";
// JACK's device, listed while a JACK server runs.
inline constexpr const char* kJackDeviceId = "jack";
inline constexpr int32_t kSilentVolume = -10000;  // hundredths of a decibel

struct AudioDeviceInfo {
  std::string id;    // braced upper-case GUID text; kDefaultDeviceId for the default
  std::string name;  // what the user sees
};

// What a device pulls from.
class AudioSource {
 public:
  // On the device's thread, once a period: adds `frames` mono samples, on
  // the 16-bit scale (the device clips), to out, which the device cleared.
  // The first of them is heard at heardNs on the steady clock. Must not
  // allocate, free, lock or log.
  virtual void Render(float* out, uint32_t frames, int64_t heardNs) = 0;
  // Whether anything sounds now: a device may release itself after a few
  // seconds without (another thread asks).
  virtual bool Sounding() const = 0;
  // The device will pull no more (its server went away or changed its
  // rate): what plays has ended. Called where Synchronize waits for it, on
  // a thread that may lock but is not the user interface's.
  virtual void OutputLost() {}
  // Render for a device whose transport places the playback.
  virtual void RenderCycle(float* out, uint32_t frames, int64_t heardNs, const TransportCycle& /*cycle*/) {
    Render(out, frames, heardNs);
  }
  // Where the playback placed by the transport stands at a frame, for a
  // device that leads the transport (on its thread); false when none is.
  virtual bool BarBeatAt(uint64_t /*frame*/, BarBeat* /*out*/) { return false; }
  // A device with a MIDI output, after each period's Render calls (which
  // may be several for one period): the MIDI messages of those `frames`.
  virtual void TakeMidi(uint32_t /*frames*/, MidiPeriod* /*out*/) {}
  // A device with a MIDI input: what arrived for this period, at its frames,
  // given before the period is rendered.
  virtual void GiveMidi(const MidiPeriod& /*in*/) {}

 protected:
  ~AudioSource() = default;
};

// Linear gains of the two channels for a volume and a pan in the units below.
struct ChannelGains {
  float left = 1, right = 1;
};
ChannelGains GainsFor(int32_t volume, int32_t pan);

// Interleaved stereo 16-bit frames from mono ones, rounded and clipped.
void MonoToStereo(const float* mono, uint32_t frames, ChannelGains gains, int16_t* stereo);

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Makes sure the device pulls from its source, opening it again after an
  // idle release; the device's reason when it cannot.
  Result Activate() { return DoActivate(); }
  // Returns once no Render call runs: every later one sees what the caller
  // changed before (so that something the source used can be freed).
  void Synchronize() { DoSynchronize(); }
  // Runs `attach`, which makes the source sound (a playback, the tap), while
  // no Render call runs. When nothing sounded before, a device that keeps a
  // long buffer of silence queued drops it, so that what starts is heard at
  // once rather than behind that buffer.
  void StartSound(const std::function<void()>& attach) { DoStartSound(attach); }
  // Frames asked for at once.
  uint32_t PeriodFrames() const { return DoPeriodFrames(); }
  // Frames a second. Most devices play kSampleRate; one that runs at its
  // own rate (JACK) is rendered for at that rate.
  uint32_t SampleRate() const { return DoSampleRate(); }
  // Periods the device reported missed (JACK's xruns), where it counts them.
  uint32_t Xruns() const { return DoXruns(); }
  // A transport (JACK's): whether the device has one, whether the playback
  // follows or leads it, and a request that it roll or stop.
  bool HasTransport() const { return DoHasTransport(); }
  Result SetTransportMode(TransportMode mode) { return DoSetTransportMode(mode); }
  void RollTransport(bool roll) { DoRollTransport(roll); }
  // Frames between the start of a Render call and the speaker: the device's
  // own buffer and, where the back end reports it, the sound server's.
  uint32_t LatencyFrames() const { return DoLatencyFrames(); }

  // Hundredths of a decibel, 0 to -10000 (silence); held within that range.
  void SetVolume(int32_t volume);
  // -10000 (left only) to 10000 (right only): the other side is attenuated
  // by that many hundredths of a decibel. Held within that range.
  void SetPan(int32_t pan);
  int32_t Volume() const { return volume_.load(std::memory_order_relaxed); }
  int32_t Pan() const { return pan_.load(std::memory_order_relaxed); }
  // For the device's thread.
  ChannelGains Gains() const {
    return {gainLeft_.load(std::memory_order_relaxed), gainRight_.load(std::memory_order_relaxed)};
  }

 private:
  virtual Result DoActivate() = 0;
  virtual void DoSynchronize() = 0;
  virtual void DoStartSound(const std::function<void()>& attach) { attach(); }
  virtual uint32_t DoPeriodFrames() const = 0;
  virtual uint32_t DoLatencyFrames() const = 0;
  virtual uint32_t DoSampleRate() const { return 44100; }
  virtual uint32_t DoXruns() const { return 0; }
  virtual bool DoHasTransport() const { return false; }
  virtual Result DoSetTransportMode(TransportMode /*mode*/) { return 0; }
  virtual void DoRollTransport(bool /*roll*/) {}
  void UpdateGains();

  std::atomic<int32_t> volume_{0}, pan_{0};
  std::atomic<float> gainLeft_{1}, gainRight_{1};
};

// How a device is to be opened.
struct OutputRequest {
  AudioSource* source = nullptr;  // pulled from for the device's life
  uint32_t periodFrames = 1024;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // The output devices, the system's default first. A failure leaves the list empty.
  Result EnumerateDevices(std::vector<AudioDeviceInfo>* devices);
  // A device by its identifier; kDefaultDeviceId is the system's default.
  Result OpenDevice(const std::string& id, const OutputRequest& request, std::unique_ptr<AudioDevice>* device);

 private:
  virtual Result DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) = 0;
  virtual Result DoOpenDevice(const std::string& id, const OutputRequest& request,
                              std::unique_ptr<AudioDevice>* device) = 0;
};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" derived from a device's name, so
// that the same device has the same identifier in every run.
std::string DeviceIdFromName(const std::string& name);

}  // namespace corvane
