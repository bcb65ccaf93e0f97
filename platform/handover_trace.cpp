/*
 * Records period handovers into a process-wide buffer sized once, at first use: 65,536 entries
 * when CORVANE_TRACE_HANDOVER is set, none otherwise. NoteHandover claims slots through a relaxed
 * atomic counter, and TakeHandoverTrace copies the filled prefix and resets the counter.
 */
#include "platform/handover_trace.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace corvane {

namespace {

// Preallocated, filled by the audio thread, read at the end.
struct HandoverTrace {
  static constexpr size_t kCapacity = 1 << 16;
  const bool enabled = std::getenv("CORVANE_TRACE_HANDOVER") != nullptr;
  std::vector<Handover> entries = std::vector<Handover>(enabled ? kCapacity : 0);
  std::atomic<size_t> count{0};
};

HandoverTrace& Trace() {
  static HandoverTrace trace;
  return trace;
}

}  // namespace

void PrepareHandoverTrace() { (void)Trace(); }

void NoteHandover(uint64_t frames, int64_t ns) {
  HandoverTrace& t = Trace();
  if (!t.enabled) return;
  const size_t i = t.count.fetch_add(1, std::memory_order_relaxed);
  // The counter keeps climbing past capacity, which is why TakeHandoverTrace clamps it to the
  // vector's size.
  if (i < HandoverTrace::kCapacity) t.entries[i] = {frames, ns};
}

std::vector<Handover> TakeHandoverTrace() {
  HandoverTrace& t = Trace();
  std::vector<Handover> taken(t.entries.begin(),
                              t.entries.begin() + static_cast<long>(std::min(t.count.load(), t.entries.size())));
  t.count = 0;
  return taken;
}

}  // namespace corvane
