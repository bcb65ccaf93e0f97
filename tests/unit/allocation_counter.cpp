#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {
const std::thread::id kMainThread = std::this_thread::get_id();
std::atomic<long> foreign{0};
}  // namespace

namespace corvane::testing {
long ForeignAllocations() { return foreign.load(std::memory_order_relaxed); }
}  // namespace corvane::testing

void* operator new(std::size_t bytes) {
  if (std::this_thread::get_id() != kMainThread) foreign.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(bytes ? bytes : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
