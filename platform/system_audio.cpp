#include "platform/system_audio.h"

#include <cstdlib>
#include <string>

#include "platform/pulse_audio.h"
#include "platform/sdl_audio.h"

namespace corvane {

std::unique_ptr<AudioBackend> SystemAudioBackend() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const char* backend = std::getenv("CORVANE_AUDIO_BACKEND");
  const bool sdlAsked = (driver && *driver && std::string(driver) != "pulseaudio") ||
                        (backend && std::string(backend) == "sdl");
  if (!sdlAsked)
    if (auto pulse = PulseAudioBackend::Connect()) return pulse;
  return std::make_unique<SdlAudioBackend>();
}

}  // namespace corvane
