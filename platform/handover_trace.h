#pragma once
// Measurements switch this on (CORVANE_TRACE_HANDOVER=1 at start): a
// device's audio thread notes each period it hands over, up to a fixed
// number, without allocating.
#include <cstdint>
#include <vector>

namespace corvane {

// One period handed to a device: how many frames it had been handed before
// since it opened, and when (steady clock).
struct Handover {
  uint64_t frames;
  int64_t ns;
};

// Made before any audio thread runs (a back end's constructor calls it).
void PrepareHandoverTrace();
// From an audio thread.
void NoteHandover(uint64_t frames, int64_t ns);
std::vector<Handover> TakeHandoverTrace();

}  // namespace corvane
