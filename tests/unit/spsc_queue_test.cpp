#include "engine/spsc_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace corvane {
namespace {

TEST(SpscQueue, EveryItemArrivesOnceInOrderAcrossThreads) {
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
