#pragma once
// The back end a program plays through.
#include <memory>

#include "engine/audio_output.h"
#include "platform/jack_audio.h"

namespace corvane {

// PulseAudio's own client (also for PipeWire's PulseAudio service) where a
// server answers; SDL2 otherwise (ALSA, PipeWire directly), and whenever
// SDL_AUDIODRIVER names another of SDL's drivers (its disk and dummy
// drivers for tests) or CORVANE_AUDIO_BACKEND=sdl asks for SDL. When a JACK
// server runs, its device "JACK" (identifier "jack") follows the others.
std::unique_ptr<AudioBackend> SystemAudioBackend(const JackOptions& jack = {});

}  // namespace corvane
