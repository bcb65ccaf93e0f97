#pragma once
// MIDI through the ALSA sequencer, for the sound devices that have no MIDI
// of their own: a client with the ports `out` and `in`. What the playback
// sends is put on a queue of the sequencer's, scheduled for the moment its
// sound is heard; what arrives carries the queue's time of arrival.
#include <memory>
#include <string>

#include "engine/midi_port.h"

namespace corvane {

class AlsaMidiPort final : public MidiPort {
 public:
  // Null where there is no sequencer (no /dev/snd/seq) or it refuses us.
  static std::unique_ptr<AlsaMidiPort> Open(const std::string& clientName);
  ~AlsaMidiPort() override;

  void Send(const MidiMessage& m, int64_t atNs) override;
  bool Take(MidiMessage* m, int64_t* arrivedNs) override;
  void SetListener(EngineUi* ui) override;

  // Our `out` to another client's port, another's port to our `in`, named
  // as "client:port" (numbers or names); false, with the reason, when
  // there is none such.
  bool ConnectOut(const std::string& port, std::string* why);
  bool ConnectIn(const std::string& port, std::string* why);

  struct State;

 private:
  explicit AlsaMidiPort(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace corvane
