#pragma once

#include <vector>

#include "engine/animation/Bezier.h"
#include "engine/animation/Tween.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoomToy.h"

class AudioSource;
class SkeletonAnimation;

// The boombox. When the cat lands on it a song starts over the garden's music and the cat dances; the visitor comes
// and joins in, and now and then the two dance in step. A tap picks another beat, gives back some of the stay and, once
// the visitor is there, starts a dance in step. While the cat is in the bath the boombox hops out of the way.
class ToyCatSpeaker : public CatRoomToy {
 public:
  static constexpr float SYNCED_DANCE_DURATION_MIN = 1.0f;
  static constexpr float SYNCED_DANCE_DURATION_MAX = 2.0f;
  // A tap's dance in step.
  static constexpr float TAPPED_DANCE_DURATION_MIN = 1.5f;
  static constexpr float TAPPED_DANCE_DURATION_MAX = 3.0f;
  static constexpr float EQUIP_DURATION_EXTENSION_ON_CLICK = 3.0f;
  static constexpr float HIDE_POS_X_OFFSET = -4.0f;
  static constexpr float X1_CONTROL_POINT_MODIFIER = 0.8f;
  static constexpr float X2_CONTROL_POINT_MODIFIER = 0.75f;
  static constexpr float Y1_CONTROL_POINT_MODIFIER = 1.0f;
  static constexpr float Y2_CONTROL_POINT_MODIFIER = 2.0f;
  static constexpr float GARDEN_MUSIC_VOLUME = 0.3f;
  static constexpr float SONG_FADE_OUT = 0.25f;
  static constexpr float SHOW_TIME = 0.5f;
  static constexpr float HIDE_DELAY = 0.25f;
  static constexpr float HIDE_TIME = 1.0f;

  // A drag that starts on it pans the room only while nobody dances on it.
  bool CameraMovementAllowed() const override { return state == ToyState::Empty; }
  void OnTouch(const SharedTouch& touch) override;
  void Init(Ref<CatRoomAnimal> visitor, Asset<CatRoomSoundListData> sounds) override;
  void BeginRemove() override;
  // Out of the way for the bath, and back after it.
  void ToggleVisibility(bool visible);

  float EquipedTimer() const { return equipedTimer; }
  const AnimationRef& LastPlayAnim() const { return lastPlayAnim; }
  const Bezier& PathOnHide() const { return pathOnHide; }
  const Bezier& PathOnShowUp() const { return pathOnShowUp; }

  SHOWN_STATE(state, jumpState, equipedTimer, lastPlayAnim, syncedDancing, scaleInAnimInProgress)

 protected:
  void EndEquip() override;
  void OnLoaded() override;
  void OnTouchEnd() override;
  void OnDisable() override;

 private:
  void PlayRandomIdle();
  void PlayOtherPlayAnim();
  Routine CatDanceLoop();
  Routine ReduzuDanceLoop();
  Routine WaitForReduzu();
  Routine SyncedDance(CatDanceType type, float duration);
  void StartSyncedDance(CatDanceType type, float duration);

  Ref<SkeletonAnimation> skeletonAnimation;
  std::vector<AnimationRef> idleAnimations;
  AnimationRef showAnimation;
  AnimationRef hideAnimation;
  std::vector<AnimationRef> playAnimations;

  RoutineHandle catDanceRoutine;
  RoutineHandle reduzuDanceRoutine;
  RoutineHandle syncedDanceRoutine;
  Ref<AudioSource> speakerSource;
  AnimationRef lastPlayAnim;
  Vec3 initPosition{0};
  Bezier pathOnHide{};
  Bezier pathOnShowUp{};
  Tween moveTween;
  bool syncedDancing = false;
  DESIGNER_FIELDS(ToyCatSpeaker, CatRoomToy, skeletonAnimation, idleAnimations, showAnimation, hideAnimation,
                  playAnimations)
};
