#pragma once

#include <vector>

#include "engine/base/routines/Owner.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/catroom/CatRoomToy.h"
#include "game/creatures/Direction.h"

class HoverFeedback;
class SkeletonAnimation;
class TouchableEvent;

// What the cat does on a cushion: its long play, a play with the scratcher that swings the tree, or a rest.
NAMED_ENUM(CatTreeInteraction, Play01, Play02, Idle)

// One of the tree's cushions.
struct CatTreeInteractionPoint {
  Ref<GameObject> point;
  std::vector<Direction> allowedDirections;
  AnimationRef mainInteractionAnim;
  std::vector<CatTreeInteraction> interactionTypes;
  Ref<TouchableEvent> touchableEvent;
  // On only while the cat is in the tree.
  Ref<Collider2D> interactionCollider;
  OptionalRef<HoverFeedback> hover;

  GameObject& Point() const { return *point; }
  TouchableEvent& TouchEvent() const { return *touchableEvent; }
  bool Offers(CatTreeInteraction interaction) const;
  RECORD_FIELDS(point, allowedDirections, mainInteractionAnim, interactionTypes, touchableEvent, interactionCollider,
                hover)
};

// The climbing tree. The cat lands on the lowest cushion, plays there and hops from cushion to cushion as it likes;
// a tap on a cushion sends it there, a tap on its own makes it play, and a swipe takes it down, but not in mid-hop.
// It stays only once it has hopped: a cat that keeps to its first cushion plays on until it is tapped or swiped.
class ToyCatTree : public CatRoomToy {
 public:
  static constexpr float SETTLE_WAIT_TIME = 0.35f;
  static constexpr float GLOW_MIX = 0.75f;
  static constexpr float HOP_HEIGHT = 1;
  static constexpr float HOP_SPEED = 2;
  static constexpr float LANDING_AT = 0.95f;
  // Past this share of the stay it starts nothing new.
  static constexpr float QUIET_SHARE = 0.85f;
  static constexpr float SCRATCHER_DELAY = 0.35f;

  bool CanRemoveAnimalManually() const override { return canRemoveAnimalManually && !isJumping; }
  // Where the cat is or is going, or was last; -1 before its first landing.
  int ActivePointIndex() const;
  bool IsJumping() const { return isJumping; }
  bool IsDoingInteraction() const { return isDoingInteraction; }
  const std::vector<CatTreeInteractionPoint>& InteractionPoints() const { return interactionPoints; }
  void BeginRemove() override;

  SHOWN_STATE(state, jumpState, equipedTimer, ActivePointIndex(), activeInteraction, isJumping, isDoingInteraction,
              queuedInteraction, pointInteractionCount, removeAsSoonAsTimerEnds, scaleInAnimInProgress)

 protected:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;
  void BeginEquip() override;
  void EndEquip() override;
  void EndRemove() override;

 private:
  const CatTreeInteractionPoint* FindPoint(const GameObject& object) const;
  void ToggleColliders(bool on);
  void TryDoAction();
  Routine Interaction();
  void PlayInteraction(CatTreeInteraction interaction, bool first);
  void MoveToNewPoint(const CatTreeInteractionPoint* point);
  Routine Hop();
  void Land();
  void OnPointClickStart(Ref<GameObject> object);
  void OnPointClickEnd(Ref<GameObject> object);
  void Subscribe(bool on);

  std::vector<CatTreeInteractionPoint> interactionPoints;
  Ref<SkeletonAnimation> skeletonAnimation;
  AnimationRef idle;
  AnimationRef glow;

  const CatTreeInteractionPoint* activePoint = nullptr;
  const CatTreeInteractionPoint* lastCharPoint = nullptr;
  CatTreeInteraction activeInteraction = CatTreeInteraction::Idle;
  float catJumpTimer = 0;
  int pointInteractionCount = 0;
  bool playedLandAnim = false;
  bool queuedInteraction = false;
  bool isJumping = false;
  bool isDoingInteraction = false;
  // The length of one play on a cushion, and the pause after landing on one.
  float interactionWaitTime = 3.5f;
  float jumpWaitTime = 0.6f;
  DESIGNER_FIELDS(ToyCatTree, CatRoomToy, interactionPoints, skeletonAnimation, idle, glow, interactionWaitTime,
                  jumpWaitTime)
};
