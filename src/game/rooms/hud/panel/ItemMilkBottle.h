#pragma once

#include "game/rooms/hud/panel/ItemBehaviour.h"

class AnimalBabyBehaviour;
class Animator;

// Feeds a hungry newborn, when it is dropped on one or held over one. The very first time, it comes a little late and
// shows the child what to do with it.
class ItemMilkBottle : public ItemBehaviour {
 public:
  NAMED_MEMBER_ENUM(ShowState, Delay, Show, Hide)

  void Init() override;
  void ShowWithDelay();
  void Show() override;
  void Hide() override;

  void OnTouch(const SharedTouch& touch) override;
  void OnUpdate() override;

 protected:
  std::string_view TagFilter() const override;
  void UpdateDraggingLogic() override;

 private:
  Ref<AnimalBabyBehaviour> DetectAnimalBaby() const;
  void TryStartTutorial();
  void StopAttention();

  Ref<Animator> animator;
  std::string attentionAnim;
  std::string restAnim;  // Puts back all that the attention state moves.
  float delay = 4;
  Ref<GameObject> image;  // All that is seen and touched of it.

  ShowState showState = ShowState::Hide;
  float delayTimer = 0;
  float holdTimer = 0;
  DESIGNER_FIELDS(ItemMilkBottle, ItemBehaviour, animator, attentionAnim, restAnim, delay, image)
  SHOWN_STATE(showState)
};
