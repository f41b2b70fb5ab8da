/*
 * Puts a sum in front of an action and reports the outcome through the lock that asked. Ask leads
 * to Show, which resets the growth and draws a question; SubmitAnswer or Close then hides the
 * panel and raises the matching event on lockObj. OnUpdate grows the panel while it is active.
 */
#include "game/bridges/parentalgate/ParentalGate.h"

#include <algorithm>

#include "engine/base/documents/Node.h"
#include "engine/base/maths/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bridges/TimeUtils.h"

namespace Quobblix {

REGISTER(ParentalGateButtonLock)
REGISTER(ParentalGate)

void ParentalGateButtonLock::Ask() {
  // With no gate assigned the press does nothing, and no event is raised.
  if (gate) gate->Show(*this);
}

// Every answer must be a different sum, or the wrong ones could never all be drawn.
void ParentalGate::OnLoaded() {
  if (max <= min) throw BadContent("max must be above min");
  // Takes max as left out of the draw: with 1 and 9 the numbers run from 1 to 8 and the sums from
  // 2 to 16, which makes 2 * 7 + 1 = 15.
  const int sums = 2 * (max - 1 - min) + 1;
  if (static_cast<int>(answersObj.size()) > sums) {
    throw BadContent(fmt::format("{} answer buttons, but only {} different sums", answersObj.size(), sums));
  }
}

void ParentalGate::OnStart() { Hide(); }

void ParentalGate::OnUpdate() {
  if (!childrenObj || !childrenObj->IsActiveSelf()) return;
  // Critically damped, on the frame's unscaled time, so a paused game still opens it.
  const float step = TimeUtils::capped_unscaled_delta_time();
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float x = omega * step;
  // The polynomial stands in for e^x and keeps the factor between 0 and 1 on a long frame. From
  // scale 0 at rest, with smoothTime 0.1 and a step of 0.05, x is 1, decay about 0.37 and the new
  // scale about 0.26.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = scale - 1;
  const float pull = (velocity + omega * change) * step;
  velocity = (velocity - omega * pull) * decay;
  scale = 1 + (change + pull) * decay;
  childrenObj->SetLocalScale(scale);
}

void ParentalGate::Show(Ref<ParentalGateButtonLock> lock) {
  lockObj = lock;
  if (!parentalGateOn) {
    if (lockObj) lockObj->onCorrectAnswer.Raise();
    return;
  }
  scale = 0;
  velocity = 0;
  childrenObj->SetLocalScale(scale);
  childrenObj->SetActive(true);
  GenerateQuestion();
}

void ParentalGate::GenerateQuestion() {
  val1 = Random::Range(min, max);
  val2 = Random::Range(min, max);
  result = val1 + val2;
  questionObj->SetText(fmt::format("{} {} + {} = ?", questionText, val1, val2));
  // The right sum goes in first, so it is sure to be offered. The loop ends because OnLoaded
  // refused more buttons than there are sums.
  answers = {result};
  while (answers.size() < answersObj.size()) {
    const int wrong = Random::Range(min, max) + Random::Range(min, max);
    if (std::ranges::find(answers, wrong) == answers.end()) answers.push_back(wrong);
  }
  std::ranges::sort(answers);
  for (size_t i = 0; i < answersObj.size(); ++i) {
    if (const Ref<Text> label = answersObj[i]->GetComponentInChildren<Text>())
      label->SetText(std::to_string(answers[i]));
  }
}

std::string ParentalGate::Label(const GameObject& button) {
  const Ref<Text> label = button.GetComponentInChildren<Text>();
  return label ? label->GetText() : "";
}

void ParentalGate::SubmitAnswer(int button) {
  if (button < 0 || button >= static_cast<int>(answersObj.size()) || !childrenObj->IsActiveSelf()) return;
  // Compares the button's text, not its place; a button without a label reads as empty and is
  // wrong.
  const bool correct = Label(*answersObj[button]) == std::to_string(result);
  // Hidden before the event, so that a handler may open the gate again.
  Hide();
  if (!lockObj) return;
  (correct ? lockObj->onCorrectAnswer : lockObj->onWrongAnswer).Raise();
}

void ParentalGate::Close() {
  Hide();
  if (lockObj) lockObj->onClose.Raise();
}

void ParentalGate::Hide() {
  if (childrenObj) childrenObj->SetActive(false);
}

}  // namespace Quobblix
