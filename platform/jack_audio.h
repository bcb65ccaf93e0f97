#pragma once
// The audio output layer over JACK (jackd, or PipeWire's JACK service): a
// client with one mono output port, rendered in JACK's process callback at
// the server's own rate. It never starts a server: without one, JACK is not
// offered. Unlike the other outputs it stays open while the program runs, as
// JACK clients do, so that connections made in a patchbay stay made.
#include <memory>
#include <string>

#include "engine/audio_output.h"

namespace corvane {

inline constexpr const char* kJackDeviceName = "JACK";

struct JackOptions {
  std::string clientName = "corvane";
  bool connect = true;  // the port to the first two physical playback ports
  // A MIDI port `midi_out` for the clock and the clicks as notes, connected
  // to midiConnect when that names a port.
  bool midiOut = false;
  std::string midiConnect;
  // A MIDI port `midi_in` for a clock to follow and for notes and
  // controllers, connected from midiInConnect when that names a port.
  bool midiIn = false;
  std::string midiInConnect;
};

class JackAudioBackend : public AudioBackend {
 public:
  // Opens a client of a running server: null when none runs.
  static std::unique_ptr<JackAudioBackend> Connect(const JackOptions& options);
  ~JackAudioBackend() override;

  struct Client;

 private:
  JackAudioBackend(std::shared_ptr<Client> client, JackOptions options);

  Result DoEnumerateDevices(std::vector<AudioDeviceInfo>* devices) override;
  Result DoOpenDevice(const std::string& id, const OutputRequest& request, std::unique_ptr<AudioDevice>* device) override;

  std::shared_ptr<Client> client_;
  JackOptions options_;
};

}  // namespace corvane
