#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "engine/scene/Component.h"

class Text;

namespace Quobblix {

class ParentalGate;

// What a button behind the arithmetic gate does with each outcome. Its button asks the gate with Ask.
class ParentalGateButtonLock : public Component {
 public:
  void Ask();

  DesignerEvent<> onCorrectAnswer;
  DesignerEvent<> onWrongAnswer;
  DesignerEvent<> onClose;

 private:
  OptionalRef<ParentalGate> gate;
  DESIGNER_FIELDS(ParentalGateButtonLock, Component, gate, onCorrectAnswer, onWrongAnswer, onClose)
  DESIGNER_ACTIONS(&ParentalGateButtonLock::Ask)
};

// A sum of two small numbers to answer from a few buttons, for a grown-up: the panel grows from nothing when it
// opens, and one answer or the close hides it again.
class ParentalGate : public Component {
 public:
  static constexpr float SMOOTH_TIME = 0.1f;

  void OnLoaded() override;
  void OnStart() override;
  void OnUpdate() override;

  // A new question for this lock. With the gate off, the lock's correct answer runs at once.
  void Show(Ref<ParentalGateButtonLock> lock);
  // The answer button of this place in answersObj.
  void SubmitAnswer(int button);
  void Close();
  void Hide();

  int Result() const { return result; }
  const std::vector<int>& Answers() const { return answers; }

 private:
  void GenerateQuestion();
  static std::string Label(const GameObject& button);

  bool parentalGateOn = true;
  std::string questionText = "What is";
  Ref<Text> questionObj;
  Ref<GameObject> childrenObj;
  std::vector<Ref<GameObject>> answersObj;
  Ref<ParentalGateButtonLock> lockObj;
  std::vector<int> answers;
  int min = 1;
  int max = 9;
  int val1 = 0;
  int val2 = 0;
  int result = 0;
  float scale = 0;
  float velocity = 0;
  float smoothTime = SMOOTH_TIME;
  DESIGNER_FIELDS(ParentalGate, Component, parentalGateOn, questionText, questionObj, childrenObj, answersObj, min, max,
                  smoothTime)
  DESIGNER_ACTIONS(&ParentalGate::SubmitAnswer, &ParentalGate::Close)
};

}  // namespace Quobblix
