#pragma once

#include <memory>

#include "engine/scene/Component.h"

class AnimalBehaviour;
class AnimalDialog;

// What a creature does when it bumps into another: side by side they talk, one behind the other they only pull faces.
class AnimalMeetings : public Component {
 public:
  // Shares of `ignoreCollisionTime`.
  static constexpr float QUIET_AFTER_TALK = 1;
  static constexpr float QUIET_IN_POOL = 1 / 1.5f;
  static constexpr float QUIET_IN_PASSING = 1 / 2.f;
  static constexpr float QUIET_AFTER_REST = 1 / 3.f;

  void Meet(AnimalBehaviour& other);
  // It takes no notice of what it bumps into until it has walked for that long.
  void KeepQuiet(float share) { ignoreCollisionTimer = ignoreCollisionTime * share; }
  bool IsQuiet() const { return ignoreCollisionTimer > 0; }

 private:
  void OnCreate() override { KeepQuiet(QUIET_AFTER_TALK); }
  void OnUpdate() override;

  bool IsInBusyKitchen() const;
  void BeginCommunication(AnimalBehaviour& other);

  Ref<AnimalBehaviour> animal;
  float ignoreCollisionTime = 10;
  // Between the way to the other and the x axis.
  float minCommunicateAngle = 30;
  float maxCommunicateAngle = 150;

  float ignoreCollisionTimer = 0;
  std::shared_ptr<AnimalDialog> dialog;  // Both speakers hold it, so it comes to its end whichever of them leaves.
  SHOWN_STATE(IsQuiet())
  DESIGNER_FIELDS(AnimalMeetings, Component, animal, ignoreCollisionTime, minCommunicateAngle, maxCommunicateAngle)
};
