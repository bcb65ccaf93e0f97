/*
 * CheckHR returns false and logs nothing for code 0. For any other code it returns true and
 * appends one line: the message, the code as eight hex digits, then its text.
 */
#include <gtest/gtest.h>

#include "base/diagnostics.h"
#include "test_support.h"

namespace corvane {
namespace {

using testing::EngineTest;

class Diagnostics : public EngineTest {};

TEST_F(Diagnostics, CheckHRWritesOneLineForFailuresOnly) {
  EXPECT_FALSE(CheckHR(0, "Cannot play the buffer"));
  EXPECT_TRUE(diagnostics.empty());

  EXPECT_TRUE(CheckHR(rc::NoAudioDriver, "Cannot play the buffer"));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0], "Cannot play the buffer [HR=80CF0001] No usable audio driver is available.");

  // Any nonzero code counts as a failure, positive ones too. A code with no known text reads
  // Unrecognized Error.
  EXPECT_TRUE(CheckHR(1, "Positive"));
  EXPECT_EQ(diagnostics[1], "Positive [HR=00000001] Unrecognized Error");
}

}  // namespace
}  // namespace corvane
