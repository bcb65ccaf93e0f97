#pragma once
// Values that the user-interface thread replaces whole while the audio
// thread reads them. The reader takes the current snapshot without a lock,
// an allocation or a free: a snapshot replaced while it may still be read
// is kept by the writer until the reader has finished the pass it was in,
// and freed then, on the writer's thread.
//
// One thread writes (the user-interface thread) and one reads in passes
// (the audio thread, a pass a block): Enter and Leave around each pass.
// Load is for the reader inside a pass and for the writer's own thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace corvane {

static_assert(std::atomic<int64_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
                  std::atomic<void*>::is_always_lock_free,
              "the hand-over to the audio thread must never lock");

// The reader's passes, which tell the writer when a replaced snapshot can
// no longer be in use.
class SnapshotDomain {
 public:
  // Reader, around each pass.
  void Enter() { inside_.store(true); }
  void Leave() {
    passes_.fetch_add(1);
    inside_.store(false);
  }

  // Writer, right after replacing a snapshot: the pass count beyond which
  // the old one is free.
  int64_t FreeAfter() const { return inside_.load() ? passes_.load() : passes_.load() - 1; }
  bool Passed(int64_t mark) const { return passes_.load() > mark; }

 private:
  std::atomic<bool> inside_{false};
  std::atomic<int64_t> passes_{0};
};

// The reader's pass, for one scope.
class ReadingPass {
 public:
  explicit ReadingPass(SnapshotDomain& domain) : domain_(domain) { domain_.Enter(); }
  ~ReadingPass() { domain_.Leave(); }
  ReadingPass(const ReadingPass&) = delete;
  ReadingPass& operator=(const ReadingPass&) = delete;

 private:
  SnapshotDomain& domain_;
};

template <typename T>
class Published {
 public:
  using Snapshot = std::shared_ptr<const T>;

  explicit Published(SnapshotDomain& domain, T initial = T{})
      : domain_(domain), current_(new Node{std::make_shared<const T>(std::move(initial))}) {}
  ~Published() { delete current_.load(); }
  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;

  // The current snapshot: lock-free, and no allocation (a shared count is
  // taken; the writer keeps one, so the reader never drops the last).
  Snapshot Load() const { return current_.load()->value; }
  const T& Get() const { return *current_.load()->value; }  // the writer's thread

  // Writer: publishes a new snapshot whole.
  void Set(T value) {
    Node* old = current_.exchange(new Node{std::make_shared<const T>(std::move(value))});
    retired_.emplace_back(domain_.FreeAfter(), std::unique_ptr<Node>(old));
    Reclaim();
  }
  // Writer: frees the replaced snapshots that no pass can hold any more.
  void Reclaim() {
    std::erase_if(retired_, [this](const auto& r) { return domain_.Passed(r.first); });
  }
  size_t Retired() const { return retired_.size(); }

 private:
  struct Node {
    Snapshot value;
  };
  SnapshotDomain& domain_;
  std::atomic<Node*> current_;
  std::vector<std::pair<int64_t, std::unique_ptr<Node>>> retired_;  // the writer's alone
};

}  // namespace corvane
