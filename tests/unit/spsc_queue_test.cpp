/*
 * Tests two queues: a fixed-capacity single-producer single-consumer queue, which must deliver
 * items once and in order across threads and refuse pushes when full, and a time-ordered queue.
 * That queue's TakeDue passes each event due by a given time to a callback and returns the next
 * pending time, or nothing once empty.
 */
#include "engine/heard_queue.h"
#include "engine/spsc_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace corvane {
namespace {

TEST(SpscQueue, EveryItemArrivesOnceInOrderAcrossThreads) {
  // A capacity of 64 against 200,000 items forces frequent full refusals and many wraparounds.
  SpscQueue<uint32_t, 64> q;
  constexpr uint32_t kItems = 200000;
  std::thread producer([&] {
    for (uint32_t i = 1; i <= kItems;)
      if (q.Push(i)) ++i;  // full: the consumer catches up
  });
  uint32_t expected = 1, item = 0;
  while (expected <= kItems) {
    if (!q.Pop(&item)) continue;
    ASSERT_EQ(item, expected++);
  }
  producer.join();
  EXPECT_FALSE(q.Pop(&item));
}

TEST(SpscQueue, AFullQueueRefusesTheNewest) {
  SpscQueue<int, 4> q;
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(q.Push(i));
  // Four slots hold exactly four items; the refused fifth leaves them intact.
  EXPECT_FALSE(q.Push(5));
  int item = 0;
  for (int i = 1; i <= 4; ++i) {
    ASSERT_TRUE(q.Pop(&item));
    EXPECT_EQ(item, i);
  }
  EXPECT_FALSE(q.Pop(&item));
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

TEST(HeardQueue, EachEventIsTakenOnceItIsHeardInOrderAndTheNextMomentIsSaid) {
  HeardQueue queue;
  // Each event's bpm equals its time, so the taken values show which events were delivered.
  for (int64_t at : {100, 200, 200, 300}) queue.Push(HeardEvent::OfTempo(static_cast<double>(at), at));
  std::vector<double> taken;
  auto take = [&](int64_t now) { return queue.TakeDue(now, [&](const HeardEvent& e) { taken.push_back(e.bpm); }); };
  EXPECT_EQ(take(99), std::optional<int64_t>(100));  // nothing before it is heard
  EXPECT_TRUE(taken.empty());
  // An event at exactly now counts as due, so both events at 200 are taken.
  EXPECT_EQ(take(200), std::optional<int64_t>(300));  // both at 200, in order
  EXPECT_EQ(taken, (std::vector<double>{100, 200, 200}));
  EXPECT_EQ(take(1000), std::nullopt);
  EXPECT_EQ(taken.size(), 4u);
}

}  // namespace
}  // namespace corvane
