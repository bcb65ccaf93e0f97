/*
 * Send logs each message with its time; Arrive passes messages whose first byte is below 0xF0 to
 * the listener, if any, and queues the rest, which Take returns in arrival order, one per call.
 */
#include "engine/virtual_midi_port.h"

#include "engine/engine_ui.h"

namespace corvane {

void VirtualMidiPort::Send(const MidiMessage& m, int64_t atNs) {
  const std::lock_guard lock(mutex_);
  sent_.emplace_back(m, atNs);
}

bool VirtualMidiPort::Take(MidiMessage* m, int64_t* arrivedNs) {
  const std::lock_guard lock(mutex_);
  if (taken_ == arrived_.size()) return false;
  *m = arrived_[taken_].first;
  *arrivedNs = arrived_[taken_++].second;
  return true;
}

void VirtualMidiPort::Arrive(const MidiMessage& m, int64_t atNs) {
  // Empty messages and those from 0xF0 up are queued.
  if (m.size > 0 && m.bytes[0] < 0xF0) {
    if (listener_) listener_->MidiReceived(m);
    return;
  }
  const std::lock_guard lock(mutex_);
  arrived_.emplace_back(m, atNs);
}

std::vector<std::pair<MidiMessage, int64_t>> VirtualMidiPort::Sent() {
  const std::lock_guard lock(mutex_);
  return sent_;
}

}  // namespace corvane
