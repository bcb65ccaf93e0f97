/*
 * Picks the back end the program plays through: PulseAudio's own client unless SDL is asked for or
 * no server answers, SDL2 otherwise. When JACK connects, a wrapper lists the system's devices
 * followed by JACK's and sends each open to whichever back end owns the identifier.
 */
#include "platform/system_audio.h"

#include <cstdlib>
#include <string>

#include "base/diagnostics.h"
#include "platform/pulse_audio.h"
#include "platform/sdl_audio.h"

namespace corvane {

namespace {

// The devices of the system's back end, then JACK's.
class WithJack : public AudioBackend {
 public:
  WithJack(std::unique_ptr<AudioBackend> system, std::unique_ptr<JackAudioBackend> jack)
      : system_(std::move(system)), jack_(std::move(jack)) {}

 private:
  Result DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) override {
    // The system's result is kept but decides the outcome only when the merged list ends up empty;
    // if it fails and JACK lists a device, the whole call still reports Ok.
    Result listed = system_->EnumerateDevices(devices);
    std::vector<AudioDeviceInfo> jack;
    // A JACK listing that fails is no error; its devices are simply left off.
    if (jack_->EnumerateDevices(&jack).Ok()) devices->insert(devices->end(), jack.begin(), jack.end());
    // No system device but JACK's: the list is still good.
    return devices->empty() ? listed : Result(rc::Ok);
  }
  Result DoOpenDevice(const std::string& id, const OutputRequest& request, std::unique_ptr<AudioDevice>* device) override {
    // Only kJackDeviceId goes to JACK; every other identifier, known or not, goes to the system
    // back end.
    return (id == kJackDeviceId ? *jack_ : *system_).OpenDevice(id, request, device);
  }

  std::unique_ptr<AudioBackend> system_;
  std::unique_ptr<JackAudioBackend> jack_;
};

std::unique_ptr<AudioBackend> SystemBackend() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const char* backend = std::getenv("CORVANE_AUDIO_BACKEND");
  // An empty SDL_AUDIODRIVER, or one naming pulseaudio, does not count as asking for SDL.
  const bool sdlAsked = (driver && *driver && std::string(driver) != "pulseaudio") ||
                        (backend && std::string(backend) == "sdl");
  // When Connect yields nothing (no server answers), control falls through to SDL.
  if (!sdlAsked)
    if (auto pulse = PulseAudioBackend::Connect()) return pulse;
  return std::make_unique<SdlAudioBackend>();
}

}  // namespace

std::unique_ptr<AudioBackend> SystemAudioBackend(const JackOptions& jackOptions) {
  std::unique_ptr<AudioBackend> system = SystemBackend();
  // The wrapper owns both back ends; without a JACK server the plain system back end is returned.
  if (auto jack = JackAudioBackend::Connect(jackOptions)) return std::make_unique<WithJack>(std::move(system), std::move(jack));
  return system;
}

}  // namespace corvane
