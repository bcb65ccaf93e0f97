/*
 * A test double for an output device and its backend: opening a device registers it with the
 * backend, and a test then drives each period by hand through Pull or PullCycle, which share
 * PullWith. A period hands the source the MIDI received for it, has the source render only once
 * the device is active, spreads the mono mix to stereo and records the source's MIDI on a running
 * frame count. pulling_ keeps rendering apart from StartSound and Synchronize, while receiving_
 * guards only the incoming queue.
 */
#include "engine/virtual_audio.h"

#include "engine/engine_limits.h"
#include "base/diagnostics.h"

namespace corvane {

VirtualAudioDevice::VirtualAudioDevice(VirtualAudioBackend& owner, const OutputRequest& request)
    : requestedPeriod(request.periodFrames), owner_(owner), source_(*request.source) {
  std::lock_guard lock(owner_.mutex_);
  owner_.device_ = this;
}

VirtualAudioDevice::~VirtualAudioDevice() {
  std::lock_guard lock(owner_.mutex_);
  // Only clears the slot if no later device has replaced this one, so destroying an older device
  // leaves the newer one reachable.
  if (owner_.device_ == this) owner_.device_ = nullptr;
}

void VirtualAudioDevice::DoStartSound(const std::function<void()>& attach) {
  // Holding pulling_ keeps a period from rendering between the two Sounding checks, so the count
  // sees only what attach itself changed.
  std::lock_guard lock(pulling_);
  const bool silent = !source_.Sounding();
  attach();
  if (silent && source_.Sounding()) ++soundsStartedAfterSilence;
}

uint32_t VirtualAudioDevice::DoSampleRate() const { return owner_.rate.load(); }
bool VirtualAudioDevice::DoHasTransport() const { return owner_.transport.load(); }

Result VirtualAudioDevice::DoActivate() {
  ++activations;
  // A nonzero failActivate becomes the result and leaves the device inactive; activations counts
  // failed attempts too.
  if (uint32_t code = failActivate.load()) return code;
  active_.store(true, std::memory_order_release);
  return rc::Ok;
}

void VirtualAudioDevice::Pull(uint32_t frames, std::vector<int16_t>* heard, int64_t heardNs) {
  PullWith(frames, heard, heardNs, nullptr);
}

void VirtualAudioDevice::PullCycle(uint32_t frames, const TransportCycle& cycle, std::vector<int16_t>* heard) {
  PullWith(frames, heard, -1, &cycle);
}

void VirtualAudioDevice::PullWith(uint32_t frames, std::vector<int16_t>* heard, int64_t heardNs,
                                  const TransportCycle* cycle) {
  // With no time given, the period is heard at now plus the latency: 441 latency frames at 44100
  // Hz add 10 000 000 ns.
  if (heardNs < 0)
    heardNs = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count() +
              static_cast<int64_t>(uint64_t{latencyFrames.load()} * 1000000000ull / SampleRate());
  std::lock_guard lock(pulling_);
  {
    const std::lock_guard receiving(receiving_);
    midiIn_.Clear();
    size_t kept = 0;
    // Messages at or past this period's end are compacted to the front in arrival order and kept;
    // the rest get frames relative to its start, a late one frame 0. With pulledFrames_ 256 and
    // frames 128, one at 300 gets 44 and one at 400 waits.
    for (const auto& [frame, message] : received_) {
      if (frame >= pulledFrames_ + frames) {
        received_[kept++] = {frame, message};
        continue;
      }
      MidiMessage m = message;
      m.frame = static_cast<uint32_t>(frame > pulledFrames_ ? frame - pulledFrames_ : 0);
      midiIn_.Add(m);
    }
    received_.resize(kept);
  }
  if (midiIn_.Size() > 0) source_.GiveMidi(midiIn_);  // a MIDI input hears whether we play or not
  mix_.assign(frames, 0.0f);
  // An inactive device leaves mix_ all zeros, so it still yields silence.
  if (Active() && cycle)
    source_.RenderCycle(mix_.data(), frames, heardNs, *cycle);
  else if (Active())
    source_.Render(mix_.data(), frames, heardNs);
  stereo_.resize(2 * size_t{frames});
  MonoToStereo(mix_.data(), frames, Gains(), stereo_.data());
  if (heard)
    for (uint32_t i = 0; i < frames; ++i) heard->push_back(stereo_[2 * i]);
  if (hasMidi) {
    midiPeriod_.Clear();
    source_.TakeMidi(frames, &midiPeriod_);
    for (MidiMessage m : midiPeriod_) midi.push_back({pulledFrames_ + m.frame, m});
  }
  // The count advances whether or not the device is active, keeping received and sent MIDI on one
  // timeline.
  pulledFrames_ += frames;
}

void VirtualAudioDevice::Receive(uint64_t frame, const MidiMessage& m) {
  const std::lock_guard lock(receiving_);
  received_.push_back({frame, m});
}

VirtualAudioBackend::VirtualAudioBackend(std::vector<std::string> deviceNames) : names_(std::move(deviceNames)) {}

Result VirtualAudioBackend::DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) {
  if (uint32_t code = failEnumerate.load()) return code;
  devices->push_back({kDefaultDeviceId, "Default output"});
  for (const std::string& name : names_) devices->push_back({DeviceIdFromName(name), name + " [virtual]"});
  return rc::Ok;
}

Result VirtualAudioBackend::DoOpenDevice(const std::string& id, const OutputRequest& request,
                                         std::unique_ptr<AudioDevice>* device) {
  if (uint32_t code = failOpen.load()) return code;
  {
    std::lock_guard lock(mutex_);
    // The id is recorded whether or not it names a listed device.
    openedId_ = id;
  }
  *device = std::make_unique<VirtualAudioDevice>(*this, request);
  return rc::Ok;
}

VirtualAudioDevice* VirtualAudioBackend::Device() {
  std::lock_guard lock(mutex_);
  return device_;
}

std::string VirtualAudioBackend::OpenedId() const {
  std::lock_guard lock(mutex_);
  return openedId_;
}

}  // namespace corvane
