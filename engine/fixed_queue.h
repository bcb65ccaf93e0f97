#pragma once
// A first-in first-out queue of fixed capacity that never allocates after
// construction, for the streaming thread's pending beats and tempos.
#include <array>
#include <cstddef>

namespace corvane {

template <typename T, size_t Capacity>
class FixedQueue {
  static_assert(Capacity > 0);

 public:
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  void clear() { head_ = count_ = 0; }

  const T& front() const { return items_[head_]; }
  T& front() { return items_[head_]; }

  // When full, the oldest entry makes room: the newest is what matters to
  // whoever reads the queue late. Returns false then.
  bool push_back(const T& value) {
    const bool fits = count_ < Capacity;
    if (!fits) pop_front();
    items_[(head_ + count_) % Capacity] = value;
    ++count_;
    return fits;
  }

  void pop_front() {
    if (count_ == 0) return;
    head_ = (head_ + 1) % Capacity;
    --count_;
  }

 private:
  std::array<T, Capacity> items_{};
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace corvane
