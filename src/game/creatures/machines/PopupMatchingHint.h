#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/core/popups/PopupBase.h"
#include "game/creatures/machines/MatchingSchemeData.h"

class AnimalSpawnData;
class Camera;
class SpriteRenderer;

// A Hint has both parents, and stays until the child has their egg. An OptionalHint lacks one, and goes by itself.
NAMED_ENUM(PopupType, Hint, OptionalHint)

// A hint's three pictures.
class MatchingHintObject : public Component {
 public:
  // A parent that has yet to hatch, or to be bought, is shown as its egg.
  void SetHintObjectVisuals(const AnimalCombination& hint);

 private:
  void ShowKind(SpriteRenderer& picture, AnimalTypes kind, bool asEgg) const;

  Ref<SpriteRenderer> animal1, animal2, result;
  std::string shopEntries;  // The file whose entries have every kind's pictures.
  float grownUpScale = 1;
  float eggScale = 1;
  DESIGNER_FIELDS(MatchingHintObject, Component, animal1, animal2, result, shopEntries, grownUpScale, eggScale)
};

// The bubble over the matching machine: it suggests the recipe that the child can make soonest. It waits unseen while
// a popup is open, or the view would cut it or show it under a control at the top, and comes back once the view shows
// it well, or once such a control or the last popup has gone.
class PopupMatchingHint : public PopupBase {
 public:
  // Of those whose kind the child lacks, the first with the most grown-up parents.
  static std::optional<AnimalCombination> ChooseHint(const std::vector<AnimalCombination>& hints);

  void Init() override { TryShowHint(); }
  // Also while it rests.
  void TryShowOrUpdateHint(bool ignoreVisualUpdateIfSame);
  void TryShowHint();
  void Hide() override;
  // It rests for a while after each run of the machine.
  void BeginCoolDown();
  void EndCoolDown();

  PopupType Type() const { return popupType; }
  // Whether some new kind has both its parents in the house, at whatever stage; or at least one.
  bool CanMatch() const { return HasHintWithParents(2); }
  bool CanMatchOptional() const { return HasHintWithParents(1); }
  bool IsCurrentlyShownEggExists() const;

  void OnStart() override;
  void OnUpdate() override;

 private:
  bool HasHintWithParents(int count) const;
  // True once it is there.
  bool ScaleTowards(float target);
  // Never while a popup is open. Looks again only when the camera or the screen has changed since it last did, or a
  // control at the top has come or gone.
  bool ShowsWell();
  void LookAgain() { lastCamera = Vec3(Math::INFINITE); }
  bool ShowsWellFrom(const Camera& camera) const;

  Ref<MatchingHintObject> hintObject;
  Asset<MatchingSchemeData> hintData;
  float activeTime = 10;
  float coolDownTime = 10;

  PopupType popupType = PopupType::Hint;
  AnimalTypes currentlyShownHint = AnimalTypes::None;  // By the kind that it gives.
  float activeTimer = 0;
  float coolDownTimer = 0;
  // The camera's place and size, and the screen's, when it last looked.
  Vec3 lastCamera{Math::INFINITE};
  Vec2 lastScreen{0};
  bool showsWell = true;
  DESIGNER_FIELDS(PopupMatchingHint, PopupBase, hintObject, hintData, activeTime, coolDownTime)
  SHOWN_STATE(popupType, currentlyShownHint, showsWell)
};
