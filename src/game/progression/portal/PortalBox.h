#pragma once

#include <array>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/base/Event.h"
#include "game/core/input/Touchable.h"
#include "game/creatures/animation/SpineAnimationsController.h"

class AnimalBehaviour;
class NewItemNotification;
class PortalData;
class SpineObjectOptimiser;
class Sprite;
class Template;

// The chained box that the portal comes in. Each of its two padlocks is opened by one kind of creature as it grows up;
// until then a tap points that kind out in the egg shop. The locks are not saved: they follow from the creatures.
class PortalBox : public Touchable {
 public:
  NAMED_MEMBER_ENUM(BoxTrack, RedLock, GreenLock, Main)

  struct BoxAnimationList {
    BoxTrack track = BoxTrack::Main;
    AnimationRef idleAnim;
    AnimationRef unchainedAnim;
    AnimationRef unlockAnim;
    RECORD_FIELDS(track, idleAnim, unchainedAnim, unlockAnim)
  };

  // Shows it.
  void Init(bool isFirstOpen, bool isSecondOpen, int noAdsCoinsReward);
  // The creature runs over with its key, and is itself again afterwards. A second one waits its turn.
  void UnlockLock(bool isFirst, AnimalBehaviour& animal);
  void PlayFx(Vec3 position) const;
  bool IsBothUnlocked() const { return isFirstUnlocked && isSecondUnlocked; }
  // The way along x from the box to the middle of the room: 1 or -1.
  float Inwards() const { return Object().Position().x < 0 ? 1 : -1; }
  Ref<SpineObjectOptimiser> SpineOptimizer() const { return spineOptimizer; }
  // Paid as the portal takes its place, in the same step as that is saved: a box left in mid-air is still shut when
  // the game comes back, and pays on its next opening only.
  void GiveOpeningCoins() const;

  // It has been opened, and has flown up out of the view.
  Event<> OnBoxOpen;

 private:
  void OnLoaded() override;
  void OnUpdate() override;
  void OnTouchEnd() override;

  const BoxAnimationList& AnimationsOf(BoxTrack track) const { return animations[static_cast<size_t>(track)]; }
  bool& IsUnchained(BoxTrack track) { return unchained[static_cast<size_t>(track)]; }
  Ref<TrackEntry> Play(BoxTrack track, const AnimationRef& animation, bool loop = false, float endTime = 0);
  void SetUnchained(BoxTrack track);
  void PlayAllIdleAnimations(float endTime);
  void ResetTracks();
  Routine Rattle(float duration);
  void FlyUp();
  void Hop();
  Routine ShowShopHint();

  Routine BringKey(BoxTrack lock, Ref<AnimalBehaviour> animal);
  void ClearTheWay(float targetX, const AnimalBehaviour& runner) const;
  Routine TurnKey(BoxTrack lock);
  void PlayUnlock(BoxTrack track, float endTime);
  Ref<GameObject> ParticlesOf(BoxTrack lock) const;

  float minTimeBetweenIdle = 6;
  float maxTimeBetweenIdle = 12;
  Ref<SkeletonAnimation> boxSkeleton;
  Ref<NewItemNotification> newItemNotification;
  Asset<Sprite> keySprite;
  Ref<GameObject> keyPopup;
  Asset<Template> burstEffect;
  Asset<Template> keyEffect;
  Asset<PortalData> portalData;
  OptionalRef<GameObject> customTransform;  // Its place at Christmas.
  Ref<SpineObjectOptimiser> spineOptimizer;
  std::array<BoxAnimationList, 3> animations;  // By track.
  float cameraMoveSpeed = 5;                   // And the creature's, in units a second.
  Ref<GameObject> redLockParticles;
  Ref<GameObject> greenLockParticles;

  std::optional<SpineAnimationsController> animationController;
  std::array<bool, 3> unchained{};  // What each track shows, which follows the two flags once the key has been turned.
  bool isFirstUnlocked = false;
  bool isSecondUnlocked = false;
  bool playingAnimation = false;
  bool unlockSequenceInProgress = false;
  bool isFlying = false;
  float initialY = 0;
  float idleAnimCooldown = 0;
  int noAdsOpenCoinsReward = 0;
  RoutineHandle shopHintRoutine;
  SHOWN_STATE(isFirstUnlocked, isSecondUnlocked, playingAnimation, unlockSequenceInProgress, isFlying)
  DESIGNER_FIELDS(PortalBox, Touchable, minTimeBetweenIdle, maxTimeBetweenIdle, boxSkeleton, newItemNotification,
                  keySprite, keyPopup, burstEffect, keyEffect, portalData, customTransform, spineOptimizer, animations,
                  cameraMoveSpeed, redLockParticles, greenLockParticles)
};
