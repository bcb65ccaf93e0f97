#include "engine/virtual_audio.h"

#include <algorithm>

#include "base/diagnostics.h"

namespace corvane {

class VirtualDevice : public AudioDevice {
 public:
  explicit VirtualDevice(VirtualAudioBackend& owner) : owner_(owner) {}

 private:
  Result DoCreateBuffer(uint32_t bytes, std::unique_ptr<SoundBuffer>* buffer) override {
    if (uint32_t code = owner_.failCreateBuffer.load()) return code;
    *buffer = std::make_unique<VirtualSoundBuffer>(owner_, bytes);
    return rc::Ok;
  }

  VirtualAudioBackend& owner_;
};

VirtualSoundBuffer::VirtualSoundBuffer(VirtualAudioBackend& owner, uint32_t bytes)
    : SoundBuffer(bytes), owner_(owner), data_(bytes / 2, 0) {
  std::lock_guard lock(owner_.mutex_);
  owner_.buffers_.push_back(this);
}

VirtualSoundBuffer::~VirtualSoundBuffer() {
  std::lock_guard lock(owner_.mutex_);
  std::erase(owner_.buffers_, this);
}

Result VirtualSoundBuffer::DoLock(uint32_t offset, uint32_t, int16_t** region) {
  ++locks;
  if (failLock) return rc::LockFailed;
  *region = data_.data() + offset / 2;
  return rc::Ok;
}

Result VirtualSoundBuffer::DoUnlock(int16_t*, uint32_t) {
  unlocks_.fetch_add(1, std::memory_order_release);
  return rc::Ok;
}

Result VirtualSoundBuffer::DoSetCurrentPosition(uint32_t byteOffset) {
  position_.store(byteOffset / 2, std::memory_order_release);
  return rc::Ok;
}

Result VirtualSoundBuffer::DoPlay(bool looping) {
  if (failPlay) return rc::InvalidCall;
  looping_.store(looping);
  playing_.store(true, std::memory_order_release);
  return rc::Ok;
}

bool VirtualSoundBuffer::DoWakeOnHalfTaken(Wakeable* sleeper) {
  if (periodFrames.load() == 0) return false;
  sleeper_.store(sleeper);
  return true;
}

Result VirtualSoundBuffer::DoStop() {
  playing_.store(false, std::memory_order_release);
  return rc::Ok;
}

Result VirtualSoundBuffer::DoGetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) {
  const uint32_t bytes = position_.load(std::memory_order_acquire) * 2;
  *playCursor = bytes;
  *writeCursor = bytes;
  return rc::Ok;
}

Result VirtualSoundBuffer::DoSetVolume(int32_t volume) {
  volume_ = volume;
  return rc::Ok;
}

Result VirtualSoundBuffer::DoSetPan(int32_t pan) {
  pan_ = pan;
  return rc::Ok;
}

void VirtualSoundBuffer::Advance(uint32_t frames, std::vector<int16_t>* heard) {
  (void)unlocks_.load(std::memory_order_acquire);
  uint32_t pos = position_.load(std::memory_order_acquire);
  const auto size = static_cast<uint32_t>(data_.size());
  const uint32_t startHalf = size > 1 ? pos / (size / 2) : 0;
  for (uint32_t i = 0; i < frames && playing_.load(std::memory_order_acquire) && size > 0; ++i) {
    if (heard) heard->push_back(data_[pos]);
    if (++pos == size) {
      pos = 0;
      if (!looping_) playing_.store(false, std::memory_order_release);
    }
  }
  position_.store(pos, std::memory_order_release);
  if (Wakeable* s = sleeper_.load(); s && size > 1 && pos / (size / 2) != startHalf) s->Wake();
}

std::vector<int16_t> VirtualSoundBuffer::Contents() const {
  (void)unlocks_.load(std::memory_order_acquire);
  return data_;
}

VirtualAudioBackend::VirtualAudioBackend(std::vector<std::string> deviceNames) : names_(std::move(deviceNames)) {}

Result VirtualAudioBackend::DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) {
  if (uint32_t code = failEnumerate.load()) return code;
  devices->push_back({kDefaultDeviceId, "Default output"});
  for (const std::string& name : names_) devices->push_back({DeviceIdFromName(name), name + " [virtual]"});
  return rc::Ok;
}

Result VirtualAudioBackend::DoOpenDevice(const std::string& id, std::unique_ptr<AudioDevice>* device) {
  if (uint32_t code = failOpen.load()) return code;
  {
    std::lock_guard lock(mutex_);
    openedId_ = id;
  }
  *device = std::make_unique<VirtualDevice>(*this);
  return rc::Ok;
}

VirtualSoundBuffer* VirtualAudioBackend::Buffer(size_t index) {
  std::lock_guard lock(mutex_);
  return index < buffers_.size() ? buffers_[index] : nullptr;
}

std::string VirtualAudioBackend::OpenedId() const {
  std::lock_guard lock(mutex_);
  return openedId_;
}

}  // namespace corvane
