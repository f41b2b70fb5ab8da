#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "game/progression/gifts/GiftboxBase.h"

class Animator;
class Template;

// The box that a toy comes in. Its looks are children that start switched off; each has an animator with a state Open.
class Giftbox : public GiftboxBase {
 private:
  void OnLoaded() override;
  void OnStart() override;
  void Open() override;

  Ref<Animator> ChooseLook() const;
  void UnlockToy() const;
  void Burst();

  Ref<GameObject> pivot;
  Ref<Animator> matchingMachineBox;
  Ref<Animator> specialObjectsBox;
  std::vector<Ref<Animator>> defaultGifBoxes;
  std::vector<Ref<Animator>> beachGiftBoxes;  // From gift index 1 on.
  Asset<Template> confetti;

  Ref<Animator> look;
  DESIGNER_FIELDS(Giftbox, GiftboxBase, pivot, matchingMachineBox, specialObjectsBox, defaultGifBoxes, beachGiftBoxes,
                  confetti)
  SHOWN_STATE(look)
};
