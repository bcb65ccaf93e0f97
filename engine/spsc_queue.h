#pragma once
// A queue between exactly two threads, one that pushes and one that pops,
// of fixed capacity: neither side allocates or locks, so the real-time
// thread can hand every beat to the user-interface thread in order.
#include <array>
#include <atomic>
#include <cstddef>

namespace corvane {

template <typename T, size_t Capacity>
class SpscQueue {
  static_assert(Capacity > 1 && (Capacity & (Capacity - 1)) == 0, "a power of two");

 public:
  // Producer side. False when full: the item is dropped (the consumer has
  // fallen a whole queue behind).
  bool Push(const T& item) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == Capacity) return false;
    items_[tail % Capacity] = item;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  // Consumer side. False when empty.
  bool Pop(T* item) {
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    *item = items_[head % Capacity];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

  // Consumer side: the oldest item, left in the queue; null when empty.
  const T* Front() const {
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return nullptr;
    return &items_[head % Capacity];
  }

 private:
  std::array<T, Capacity> items_{};
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace corvane
