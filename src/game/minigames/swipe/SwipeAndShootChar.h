#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/routines/Routine.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/AnimationRef.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/skeleton/tracks/TrackEntry.h"
#include "game/core/input/Touchable.h"
#include "game/minigames/swipe/SwipeAndShootLevel.h"
#include "game/minigames/swipe/SwipeCharAnimator.h"
#include "game/minigames/swipe/SwipeGameFloater.h"
#include "game/minigames/swipe/SwipeGameSounds.h"

// The row of arrows that shows how hard the shot will be: they light one after another as the finger draws back.
class ForceBar : public Component {
 public:
  // From 0 to about 1.
  void UpdateVisibleForce(float force);
  void Hide();
  float DisplayForce() const { return displayForce; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::vector<Ref<SpriteRenderer>> arrows;
  // From the share of the most force to the arrows lit, in parts of an arrow.
  Curve forceDisplayRamp{{0, 0}, {1, 4}};
  float displayForce = 0;
  Color initialColor{1};
  DESIGNER_FIELDS(ForceBar, Component, arrows, forceDisplayRamp)
  SHOWN_STATE(displayForce)
};

// The creature in her swim ring. A finger put on her and drawn away aims her that way, harder the further it goes;
// letting go shoots her. She glides, slows, bounces off the shore and takes what she touches.
class SwipeAndShootChar : public Touchable, public ContactListener {
 public:
  static constexpr float SLOW_DOWN_TIME = 1.5f;
  static constexpr float SHOOT_FORCE_CLAMP = 3;
  static constexpr float DEFAULT_MAX_SHOOT_FORCE = 25;
  static constexpr float HEAVY_HIT_ANIM_PLAY_THRESHOLD = 4;
  static constexpr float CHAR_SCALE_TIME = 0.5f;
  // A release sooner than this after the touch, or weaker than this share of the most, shoots nothing.
  static constexpr double SHORTEST_AIM = 0.1;
  static constexpr float WEAKEST_SHOT = 0.1f;

  // Her trail shows only while she goes at least this fast.
  static constexpr float TRAIL_SPEED = 2.5f;

  // Puts her in one of the swim rings; a negative index picks one by chance.
  void SetUpFloater(int id);
  void AddRefs(Asset<SwipeGameSoundListData> soundList) { sounds = std::move(soundList); }
  // Each frame while the game lets the child act.
  void UpdateControls();
  // The finger's way from where it came down, in the world.
  Vec3 GetSwipeTargetVector() const;
  float FinalShootForce() const { return finalShootForce; }
  bool IsAiming() const { return activeTouch != nullptr; }
  bool IsMoving() const { return isActive; }
  Rigidbody& Body() const { return *rb; }
  SkeletonAnimation& CharSkeleton() const;
  SwipeCharAnimator& CharAnimator() const { return *charAnimator; }
  OptionalRef<SwipeGameFloater> Floater() const { return floater; }

  bool HasMoves = true;
  Event<> OnShoot;
  Event<> OnMoveComplete;
  // A power-up was taken: so many of the next shots are marked.
  Event<int> OnPowerupEffectStart;
  // She grew, and the crates may be broken; or she shrank back.
  Event<bool> OnLevelObstacleStateChange;
  float ShootForceMost() const { return activeShootForceMult; }
  const std::vector<Ref<SwipeAndShootEffect>>& ActiveEffects() const { return activePlayerEffects; }
  bool HasEffect(SwipeAndShootEffectType type) const;
  // The magnet's hum, silent while a popup shows.
  void SetEffectSoundsPaused(bool paused);

 private:
  void OnTouch(const SharedTouch& touch) override;
  void OnStart() override;
  void OnDisable() override;
  void OnFixedUpdate() override;
  void OnLateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void OnObstacleHit(float speed);
  void TakeEffect(SwipeAndShootEffect& effect);
  void ChangeCharScale(float scale);
  void OnEffectStarted(SwipeAndShootEffectType type);
  void OnActiveEffectRemoved(SwipeAndShootEffectType type);
  void UpdateRotationAndShootForce();
  void Shoot();
  void DropTouch();
  void EndMove();
  // On her last shot: holds the end of the move while a magnet still pulls, and goes on moving out of a portal.
  Routine WaitForEffectEnd();
  void PlaySlowObstacleSound();
  void PlayMagnetLoop();

  Ref<Rigidbody> rb;
  Ref<GameObject> pivot;  // Turns her the finger's way, with the arrows; her ring lies on it.
  std::vector<Asset<Template>> floaters;
  Ref<SwipeCharAnimator> charAnimator;
  OptionalRef<SwipeGameFloater> floater;  // Of the ring that she sits in, and its trail.
  OptionalRef<TrailRenderer> trailRenderer;
  std::vector<Ref<SwipeAndShootEffect>> activePlayerEffects;  // By their order of applying.
  Ref<ForceBar> swipeIndicator;
  float slowDownThreshold = 1.2f;
  Asset<SwipeGameSoundListData> sounds;
  Ref<AudioSource> pullSound;
  Ref<AudioSource> magnetSource;

  bool isActive = false;
  bool waitingForPowerupEnd = false;
  bool touchBegan = false;
  double touchStart = 0;
  float slowingTimer = 0;
  float smoothRotation = 0;
  float rotVel = 0;
  float finalShootForce = 0;
  float activeShootForceMult = DEFAULT_MAX_SHOOT_FORCE;
  DESIGNER_FIELDS(SwipeAndShootChar, Touchable, rb, pivot, floaters, charAnimator, swipeIndicator, slowDownThreshold)
  SHOWN_STATE(isActive, finalShootForce, activeShootForceMult, HasMoves, waitingForPowerupEnd)
};
