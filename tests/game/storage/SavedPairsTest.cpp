/*
 * Checks that the pairs keep the order in which their keys arrived and that lookups still work
 * after many removals.
 */
#include "game/storage/SavedPairs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Quobblix::SavedPairs;

TEST(SavedPairsTest, KeysKeepTheirOrderOfArrivalAndAreFoundAfterRemovals) {
  SavedPairs pairs;
  std::vector<std::string> expected;
  for (int i = 0; i < 1000; ++i) pairs[std::to_string(i)] = "v" + std::to_string(i);
  // A new value for a known key leaves it in its old place.
  pairs["5"] = "five";
  for (int i = 0; i < 1000; ++i) {
    // Takes out 334 of the 1000 keys, all through the order, so lookups must cope with shifted
    // places.
    if (i % 3 == 0) {
      EXPECT_TRUE(pairs.erase(std::to_string(i)));
    } else {
      expected.push_back(std::to_string(i));
    }
  }
  EXPECT_FALSE(pairs.erase("0"));
  // A removed key that returns counts as new and goes to the end.
  pairs["0"] = "back";
  expected.push_back("0");

  std::vector<std::string> keys;
  for (const auto& [key, value] : pairs) keys.push_back(key);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(pairs.size(), expected.size());
  for (const std::string& key : expected) {
    ASSERT_NE(pairs.Find(key), nullptr) << key;
    EXPECT_EQ(*pairs.Find(key), key == "0" ? "back" : key == "5" ? "five" : "v" + key);
  }
  EXPECT_EQ(pairs.Find("3"), nullptr);
  EXPECT_EQ(pairs.GetOr("3", "none"), "none");
}

}  // namespace
