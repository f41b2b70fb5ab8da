/*
 * Tests the gate that asks a small sum before it lets a player on. Make builds a scene with a lock
 * on the root, the gate below it and as many answer buttons as a test wants. A test asks through
 * the lock, answers through the gate, and reads the lock's three events in the order heard.
 * Questions are random, so the tests check rules over many asks or look up the right answer
 * instead of expecting fixed sums.
 */
#include "engine/base/documents/Node.h"
#include "engine/ui/Text.h"
#include "game/bridges/parentalgate/ParentalGate.h"
#include "support/EngineTest.h"

namespace {

using namespace Quobblix;
using testing::ElementsAre, testing::HasSubstr;

std::string Buttons(int count) {
  std::string yaml;
  for (int i = 0; i < count; ++i)
    yaml += fmt::format("{}      - {{name: A{}, children: [{{name: L, Text: {{}}}}]}}\n", "", i);
  return yaml;
}

std::string Names(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += fmt::format("{}A{}", i ? ", " : "", i);
  return list;
}

class ArithmeticGateTest : public EngineTest {
 protected:
  // The extra text continues the inline map of ParentalGate, so it must begin with a comma, as in
  // ", min: 3, max: 4".
  Ref<GameObject> Make(int answers = 4, const std::string& extra = "") {
    return Spawn(fmt::format(R"(
name: Root
ParentalGateButtonLock: {{gate: Gate}}
children:
  - name: Gate
    ParentalGate: {{questionObj: Q, childrenObj: Panel, answersObj: [{}]{}}}
    children:
      - name: Panel
        children:
          - {{name: Q, Text: {{}}}}
{})",
                             Names(answers), extra, Buttons(answers)));
  }
  void Wire(ParentalGateButtonLock& lock) {
    // All three events write to one list, so a test sees their order and also any event that came
    // too often.
    lock.onCorrectAnswer.Add(&lock, [this] { heard.push_back("right"); });
    lock.onWrongAnswer.Add(&lock, [this] { heard.push_back("wrong"); });
    lock.onClose.Add(&lock, [this] { heard.push_back("close"); });
  }

  std::vector<std::string> heard;
};

TEST_F(ArithmeticGateTest, EachQuestionOffersItsSumAmongDifferentWrongOnesInOrder) {
  const Ref<GameObject> root = Make();
  RunFrames(1);
  const Ref<ParentalGate> gate = root->Find("Gate")->GetComponent<ParentalGate>();
  const Ref<ParentalGateButtonLock> lock = root->GetComponent<ParentalGateButtonLock>();
  EXPECT_FALSE(root->Find("Gate/Panel")->IsActiveSelf());
  // The sums are random, so many asks are needed for a rare bad set of answers to show up.
  for (int ask = 0; ask < 500; ++ask) {
    lock->Ask();
    const std::vector<int>& answers = gate->Answers();
    ASSERT_EQ(answers.size(), 4u);
    // In a sorted list equal values stand side by side, so finding no equal neighbours proves that
    // all four differ.
    EXPECT_TRUE(std::ranges::is_sorted(answers) && std::ranges::adjacent_find(answers) == answers.end());
    EXPECT_NE(std::ranges::find(answers, gate->Result()), answers.end());
    // Sums run from 1 + 1 to 8 + 8, which gives the 15 different values that limit the number of
    // buttons.
    EXPECT_GE(gate->Result(), 2);
    EXPECT_LE(gate->Result(), 16);
    const std::string question = root->Find("Gate/Panel/Q")->GetComponent<Text>()->GetText();
    int a = 0, b = 0;
    ASSERT_EQ(std::sscanf(question.c_str(), "What is %d + %d = ?", &a, &b), 2) << question;
    EXPECT_EQ(a + b, gate->Result());
  }
}

TEST_F(ArithmeticGateTest, TheRightSumAWrongOneAndTheCloseEachReachTheLockAndHideTheGate) {
  const Ref<GameObject> root = Make();
  RunFrames(1);
  const Ref<ParentalGate> gate = root->Find("Gate")->GetComponent<ParentalGate>();
  const Ref<ParentalGateButtonLock> lock = root->GetComponent<ParentalGateButtonLock>();
  Wire(*lock);
  // Gives the position of the first answer that is the sum, or with false the first that is not.
  // It must be called after Ask, because each question brings new answers.
  const auto Place = [&](bool right) {
    const std::vector<int>& answers = gate->Answers();
    const auto found = std::ranges::find_if(answers, [&](int each) { return (each == gate->Result()) == right; });
    return static_cast<int>(found - answers.begin());
  };
  lock->Ask();
  RunSeconds(0.5f);
  EXPECT_NEAR(root->Find("Gate/Panel")->LocalScale().x, 1, 0.01);
  gate->SubmitAnswer(Place(true));
  EXPECT_FALSE(root->Find("Gate/Panel")->IsActiveSelf());
  lock->Ask();
  // Directly after asking, the panel is back at scale 0 and grows again, although the first
  // question had left it at 1.
  EXPECT_EQ(root->Find("Gate/Panel")->LocalScale().x, 0);
  gate->SubmitAnswer(Place(false));
  lock->Ask();
  gate->Close();
  // A hidden gate takes no answer.
  gate->SubmitAnswer(Place(true));
  // Exactly three entries: the answer given after Close added nothing.
  EXPECT_THAT(heard, ElementsAre("right", "wrong", "close"));
}

TEST_F(ArithmeticGateTest, ASwitchedOffGatePassesAtOnce) {
  const Ref<GameObject> root = Make(4, ", parentalGateOn: false");
  RunFrames(1);
  Wire(*root->GetComponent<ParentalGateButtonLock>());
  root->GetComponent<ParentalGateButtonLock>()->Ask();
  // Asking alone reports a right answer, with no panel and no submission.
  EXPECT_THAT(heard, ElementsAre("right"));
  EXPECT_FALSE(root->Find("Gate/Panel")->IsActiveSelf());
}

TEST_F(ArithmeticGateTest, TheContentCheckRefusesAGateThatCouldNeverFillItsButtons) {
  // Fifteen buttons just use up the 15 sums, and a sixteenth could never get a value of its own.
  EXPECT_NO_THROW(Make(15));
  EXPECT_THAT([&] { Make(16); }, testing::ThrowsMessage<BadContent>(HasSubstr("only 15 different sums")));
  EXPECT_THAT([&] { Make(2, ", min: 3, max: 3"); }, testing::ThrowsMessage<BadContent>(HasSubstr("max")));
  // The maximum itself is not drawn, so 3 to 4 leaves only 3 + 3 = 6, one sum for two buttons.
  // With 3 to 3 there is nothing to draw at all.
  EXPECT_THAT([&] { Make(2, ", min: 3, max: 4"); }, testing::ThrowsMessage<BadContent>(HasSubstr("only 1")));
}

}  // namespace
