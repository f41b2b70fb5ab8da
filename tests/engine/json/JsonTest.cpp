/*
 * Turns records into JSON text and back, and pins down what the reader forgives, what it refuses
 * and how repeated names are settled. One record with a field of each notable kind serves for the
 * conversions, while the order of members is checked on the parsed tree.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonConvert.h"

namespace {

NAMED_ENUM(Fruit, None = -1, Pear, Apple)

struct Basket {
  // Not zero, so that a field absent from the text can be seen to keep its default.
  int Count = 7;
  float Weight = 0;
  bool IsFull = false;
  Fruit Favourite = Fruit::None;
  std::optional<std::string> Label;
  std::vector<bool> Slots;
  OrderedMap<Fruit, std::pair<int, double>> Sales;
  RECORD_FIELDS(Count, Weight, IsFull, Favourite, Label, Slots, Sales)
  bool operator==(const Basket&) const = default;
};

TEST(JsonTest, ARecordIsWrittenCompactlyInOrderAndReadsBack) {
  const Basket basket{
      3, 0.1f, true, Fruit::None, {}, {true, false}, {{Fruit::Apple, {2, 60}}, {Fruit::Pear, {0, 1.5}}}};
  const std::string text = ToJsonText(basket);
  // An enum is written as its number when a value but by name when a key. Apple stays ahead of
  // Pear, as inserted, though its number is higher.
  EXPECT_EQ(text, R"({"Count":3,"Weight":0.1,"IsFull":true,"Favourite":-1,"Label":null,"Slots":[true,false],)"
                  R"("Sales":{"Apple":{"Item1":2,"Item2":60.0},"Pear":{"Item1":0,"Item2":1.5}}})");
  EXPECT_EQ(FromJsonText<Basket>(text), basket);
}

TEST(JsonTest, ReadingForgivesWhatHasAPlainMeaning) {
  const auto basket =
      FromJsonText<Basket>(R"({"Other":[1],"Weight":"2.5","IsFull":1,"Favourite":"Apple","Label":12,"Slots":null})");
  // Count was absent and stays 7, the unknown "Other" is passed over, and null empties the list.
  EXPECT_EQ(basket, (Basket{7, 2.5f, true, Fruit::Apple, "12", {}, {}}));
}

TEST(JsonTest, AnythingElseIsAJsonError) {
  for (const std::string& text : std::vector<std::string>{
           "", "{", "[]", R"({"Count":1} x)", R"({"Count":1.5})", R"({"Count":4000000000})", R"({"Count":1e300})",
           R"({"Slots":{}})", R"({"Sales":{"Plum":{}}})", std::string(100'000, '[')}) {
    // Neither a fraction nor 4000000000 fits an int, and the deep nesting must end in an error
    // rather than exhaust the stack.
    EXPECT_THROW(FromJsonText<Basket>(text), JsonError) << text.substr(0, 40);
  }
}

TEST(JsonTest, AnObjectKeepsItsOrderAndOfANameGivenTwiceTheFirstPlaceAndTheLastValue) {
  // The same rules must hold for a small object and a large one.
  for (const int members : {3, 40}) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += fmt::format(R"("m{}":{},)", i, i);
    text += R"("m1":"again","m0":[{"m0":0,"m0":1}]})";
    const Json parsed = Json::Parse(text);
    ASSERT_EQ(parsed.AsObject().size(), static_cast<size_t>(members)) << members;
    for (int i = 0; i < members; ++i) EXPECT_EQ(parsed.AsObject()[i].name, fmt::format("m{}", i));
    EXPECT_EQ(parsed.Find("m1")->AsString(), "again");
    // The repeated name inside the nested object is settled the same way.
    EXPECT_EQ(parsed.Find("m0")->Dump(), R"([{"m0":1}])");
    EXPECT_EQ(parsed.Find("m2")->AsInteger(), 2);
  }
}

TEST(JsonTest, WhateverIsWrittenCanBeRead) {
  const std::vector<float> numbers{INFINITY, -INFINITY, 1e-20f, 16777216.f};
  EXPECT_EQ(FromJsonText<std::vector<float>>(ToJsonText(numbers)), numbers);
  // NaN is not equal to itself, so it cannot join the list above.
  EXPECT_TRUE(std::isnan(FromJsonText<float>(ToJsonText(NAN))));
  // A byte that is not valid UTF-8 comes back as the replacement character.
  EXPECT_EQ(FromJsonText<std::string>(ToJsonText("a\xFFz")), "a\uFFFDz");
}

}  // namespace
