/*
 * Pins down the queue's timing: a posted answer runs during a later pump, once its delay in pumps
 * has passed, and never inside Post.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ServiceQueue.h"

namespace {

TEST(ServiceQueue, AnswersRunAtTheirPumpInDueThenPostingOrder) {
  sdk::ServiceQueue queue;
  std::vector<std::string> ran;
  queue.Post(3, [&] { ran.push_back("slow"); });
  queue.Post(1, [&] { ran.push_back("fast"); });
  queue.Post(0, [&] { ran.push_back("now"); });  // never inside Post: the next pump
  queue.Post(3, [&] { ran.push_back("slow2"); });
  EXPECT_TRUE(ran.empty());

  queue.Pump();
  // Delays 1 and 0 both fall due at this pump, so posting order decides and "fast" precedes "now".
  EXPECT_EQ(ran, (std::vector<std::string>{"fast", "now"}));
  queue.Pump();
  EXPECT_EQ(ran.size(), 2u);
  queue.Pump();
  EXPECT_EQ(ran, (std::vector<std::string>{"fast", "now", "slow", "slow2"}));
  EXPECT_EQ(queue.Pending(), 0u);
}

TEST(ServiceQueue, AnAnswerPostedWhilePumpingWaitsForALaterPump) {
  sdk::ServiceQueue queue;
  int inner = 0;
  // The inner answer has no delay, yet it must wait for the second pump, so answers that post
  // again cannot keep one pump running forever.
  queue.Post(1, [&] { queue.Post(0, [&] { ++inner; }); });
  queue.Pump();
  EXPECT_EQ(inner, 0);
  queue.Pump();
  EXPECT_EQ(inner, 1);
}

}  // namespace
