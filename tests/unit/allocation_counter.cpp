/*
 * Replaces the global new and delete with malloc and free wrappers that count calls on any thread
 * other than the one that ran static initialisation. ForeignAllocations and ForeignFrees read
 * those counters; frees of null are not counted.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {
const std::thread::id kMainThread = std::this_thread::get_id();
std::atomic<long> foreign{0}, foreignFrees{0};
void Free(void* p) {
  if (p && std::this_thread::get_id() != kMainThread) foreignFrees.fetch_add(1, std::memory_order_relaxed);
  std::free(p);
}
}  // namespace

namespace corvane::testing {
long ForeignAllocations() { return foreign.load(std::memory_order_relaxed); }
long ForeignFrees() { return foreignFrees.load(std::memory_order_relaxed); }
}  // namespace corvane::testing

void* operator new(std::size_t bytes) {
  if (std::this_thread::get_id() != kMainThread) foreign.fetch_add(1, std::memory_order_relaxed);
  // A zero-byte request asks for one byte, so that each new gets a distinct non-null pointer.
  if (void* p = std::malloc(bytes ? bytes : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
