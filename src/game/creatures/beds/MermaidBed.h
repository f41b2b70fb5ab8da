/*
 * Declares a bed that has to be opened and paid for first, by overriding the entry points of
 * BedBehaviour and letting them through according to one state.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/maths/Color.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/creatures/beds/BedBehaviour.h"

class AnimalSpawnData;
class SkeletonAnimation;
class SpriteRenderer;
class WorldText;

// A closed shell. A tap opens it on an egg with a price, another buys that, and from then on it is a bed.
class MermaidBed : public BedBehaviour, public ISpineItem {
 public:
  // A shell moves through these in order and never back. Init may start it at any of them but
  // Opening.
  NAMED_MEMBER_ENUM(ShellBedStates, Closed, Opening, OpenedWithEgg, Opened)

  void Init() override;
  void TryInitBedWithAnimal() override;
  void BeginEquip(AnimalBehaviour& animal, bool equipLoad) override;
  void OnTouch(const SharedTouch& touch) override;
  Ref<SpineObjectOptimiser> SpineOptimizer() const override { return spineOptimizer; }

  static bool IsBedOpened();
  // Goes by the mermaid's record, not by the state of this shell.
  bool IsMermaidUnlocked() const;
  // True from the moment of purchase, so also while the egg is still hopping.
  bool IsOpenedAndEggUnlocked() const { return state == ShellBedStates::Opened; }
  // Draws the eye to the shell.
  void PlayHintAnimation();

 private:
  void OnTouchEnd() override;
  void TryEnableHoverFeedback() override;

  void SetState(ShellBedStates newState);
  void BeginOpeningSequence();
  void TryBuyEgg();
  void EnableBedBehaviour();
  Routine UnlockMermaidEgg();
  Routine BounceEgg(Vec3 spawnedEggPosition);

  // Gives the kind, the price and the picture of the egg.
  Asset<AnimalSpawnData> mermaidSpawnData;
  Ref<SkeletonAnimation> bedSpine;
  Ref<SpineObjectOptimiser> spineOptimizer;
  AnimationRef idleOpened, idleClosed, openShell;
  Ref<GameObject> egg;
  Ref<SpriteRenderer> eggSprite;
  Ref<SpriteRenderer> eggShadow;
  Color eggShadowColor{1, 1, 1, 1};
  Ref<GameObject> priceTag;
  Ref<WorldText> priceText;
  Ref<Collider> selfEquipCollider;
  Vec3 bedHintScale{1.08f};
  // Wider and lower than at rest, for the squash at the start of a hop.
  Vec3 bouncingEggScale{1.2f, 0.9f, 1};

  // Stays so after Init if there is neither a mermaid nor an opened flag.
  ShellBedStates state = ShellBedStates::Closed;
  DESIGNER_FIELDS(MermaidBed, BedBehaviour, mermaidSpawnData, bedSpine, spineOptimizer, idleOpened, idleClosed,
                  openShell, egg, eggSprite, eggShadow, eggShadowColor, priceTag, priceText, selfEquipCollider,
                  bedHintScale, bouncingEggScale)
  SHOWN_STATE(state)
};
