#pragma once
// A MIDI port for tests: it keeps what is sent with its moment, and hands
// out what the test says arrived.
#include <mutex>
#include <utility>
#include <vector>

#include "engine/midi_port.h"

namespace corvane {

class VirtualMidiPort final : public MidiPort {
 public:
  void Send(const MidiMessage& m, int64_t atNs) override;
  bool Take(MidiMessage* m, int64_t* arrivedNs) override;
  void SetListener(EngineUi* ui) override { listener_ = ui; }

  // A message arriving at atNs; notes and controllers are told at once.
  void Arrive(const MidiMessage& m, int64_t atNs);
  std::vector<std::pair<MidiMessage, int64_t>> Sent();

 private:
  std::mutex mutex_;  // a test's double: the sound thread may lock it
  std::vector<std::pair<MidiMessage, int64_t>> sent_, arrived_;
  size_t taken_ = 0;
  EngineUi* listener_ = nullptr;
};

}  // namespace corvane
