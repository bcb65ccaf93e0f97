/*
 * Checks FixedQueue<int, 4> as a ring of four: order survives the wrap, a push onto a full queue
 * returns false and drops the oldest, and popping an empty queue does nothing.
 */
#include "engine/fixed_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

// Empties q, returning its items oldest first.
std::vector<int> Drain(FixedQueue<int, 4>& q) {
  std::vector<int> out;
  while (!q.empty()) {
    out.push_back(q.front());
    q.pop_front();
  }
  return out;
}

TEST(FixedQueue, KeepsOrderAcrossTheWrapAndDropsTheOldestWhenFull) {
  FixedQueue<int, 4> q;
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(q.push_back(i));
  q.pop_front();
  q.pop_front();
  for (int i = 4; i <= 6; ++i) EXPECT_TRUE(q.push_back(i));  // wraps
  EXPECT_FALSE(q.push_back(7));                               // full: 3 goes
  EXPECT_EQ(q.size(), 4u);
  EXPECT_EQ(Drain(q), (std::vector<int>{4, 5, 6, 7}));
  q.pop_front();  // empty: nothing happens
  EXPECT_TRUE(q.push_back(8));
  q.clear();
  EXPECT_TRUE(q.empty());
}

}  // namespace
}  // namespace corvane
