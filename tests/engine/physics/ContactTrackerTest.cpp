/*
 * Feeds a contact tracker three steps by hand and reads the changes back as one line of text, so
 * that phase, value and order are checked together.
 */
#include "engine/physics/ContactTracker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tracker = ContactTracker<std::string>;

std::string Read(const std::vector<Tracker::Change>& changes) {
  std::string text;
  for (const auto& [phase, contact] : changes) {
    text += ForPhase<std::string>(phase, "enter ", "stay ", "exit ") + contact + ";";
  }
  return text;
}

TEST(ContactTrackerTest, StepsTurnIntoEntersStaysAndExitsInTheOrderOfTheIds) {
  Tracker tracker;
  tracker.Add(5, 6, false, "b");
  tracker.Add(1, 9, false, "a");
  // A pair added twice in one step counts once, with its first value.
  tracker.Add(5, 6, false, "b again");
  EXPECT_EQ(Read(tracker.TakeChanges()), "enter a;enter b;");

  tracker.Add(5, 6, false, "b2");
  // Solid and trigger contacts of one pair live apart, solid first.
  tracker.Add(5, 6, true, "b as a trigger");
  tracker.Add(2, 3, false, "c");
  EXPECT_EQ(Read(tracker.TakeChanges()), "exit a;enter c;stay b2;enter b as a trigger;");

  tracker.Add(2, 3, false, "c2");
  EXPECT_EQ(Read(tracker.TakeChanges()), "exit b2;exit b as a trigger;stay c2;");
  EXPECT_EQ(Read(tracker.TakeChanges()), "exit c2;");
  EXPECT_EQ(Read(tracker.TakeChanges()), "");
}

}  // namespace
