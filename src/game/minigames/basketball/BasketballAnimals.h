#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/physics/3d/Physics.h"
#include "game/creatures/AnimalTypes.h"
#include "game/creatures/animation/AnimationListBase.h"
#include "game/minigames/basketball/BasketballTypes.h"

class Collider;
class PhysicsMaterial;
class Rigidbody;
class SkeletonAnimation;
class Template;

// The animations that every creature of the court has: a body track and a face track.
class BasketballAnimalAnimationListBase : public AnimationListBase {
 public:
  Ref<SpineAnimationsController> Init() override;
  const SpineAni& Idle() const { return idle; }
  const SpineAni& Neutral() const { return neutral; }
  Ref<SpineTrack> TrackMovement() const { return Actions()->GetTrackByIndex(0); }
  Ref<SpineTrack> TrackEmotion() const { return Actions()->GetTrackByIndex(1); }
  bool IsInitialized() const { return isInitialized; }
  Ref<SkeletonAnimation> Skeleton() const { return skeleton; }

 private:
  Ref<SkeletonAnimation> skeleton;
  SpineAni idle;
  SpineAni neutral;
  bool isInitialized = false;
  DESIGNER_FIELDS(BasketballAnimalAnimationListBase, AnimationListBase, skeleton, idle, neutral)
};

// A creature of the court, dressed by the controller as a player, a cheerleader or the referee.
class BasketballAnimalBase : public Component {
 public:
  static constexpr float RANDOM_NEUTRAL_ANIM_DELAY_MIN = 1.2f;
  static constexpr float RANDOM_NEUTRAL_ANIM_DELAY_MAX = 3;

  virtual BasketballAnimalAnimationListBase& AnimationList() const = 0;
  virtual void Init();

  bool IsInitiated() const { return isInitiated; }
  AnimalTypes Type() const { return animalType; }
  void SetType(AnimalTypes kind) { animalType = kind; }
  Ref<SkeletonAnimation> Skeleton() const { return skeleton; }

 protected:
  static float RandomNeutralDelay();
  SpineAnimationsController& Actions() const { return *animController; }
  // Ends whatever feeling shows.
  void ResetEmotion() const;
  // Once, and idle after it when it moves the body.
  void PlayThenIdle(const SpineAni& animation, bool loop = false) const;

  Ref<SkeletonAnimation> skeleton;
  Ref<SpineAnimationsController> animController;
  AnimalTypes animalType = AnimalTypes::None;

 private:
  bool isInitiated = false;
  DESIGNER_FIELDS(BasketballAnimalBase, Component, skeleton)
  SHOWN_STATE(animalType, isInitiated)
};

class BasketballPlayerAnimationList : public BasketballAnimalAnimationListBase {
 public:
  const SpineAni& InTheAir() const { return inAir; }
  const SpineAni& WalkLeft() const { return walkLeft; }
  const SpineAni& WalkRight() const { return walkRight; }
  const std::vector<SpineAni>& EmotionAnimations() const { return playerEmotionAnimations; }

 private:
  SpineAni inAir;
  SpineAni walkLeft;
  SpineAni walkRight;
  std::vector<SpineAni> playerEmotionAnimations;
  DESIGNER_FIELDS(BasketballPlayerAnimationList, BasketballAnimalAnimationListBase, inAir, walkLeft, walkRight,
                  playerEmotionAnimations)
};

class BasketballPlayer;

// A player's shadow on the floor: it stays on the floor and shrinks as its creature flies up.
class BasketballAnimalShadow : public Component {
 public:
  void Show(bool isShown);

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Ref<GameObject> transformToFollow;
  Vec3 initialScale{1};
  DESIGNER_FIELDS(BasketballAnimalShadow, Component, transformToFollow)
};

// One of the creatures that are shot: it walks into the queue, flies, scores or misses, and walks off. It tells the
// controller what happened through its five events.
class BasketballPlayer : public BasketballAnimalBase, public ContactListener {
 public:
  static constexpr const char* GROUND_NAME = "Ground";
  static constexpr const char* BOARD_NAME = "Board";
  static constexpr const char* RIM_NAME = "Rim";
  static constexpr const char* BASKET_LARGE_NAME = "BasketLarge";
  static constexpr const char* REWARD_NAME = "Reward";
  static constexpr const char* CANNON_NAME = "Cannon";
  // At or below this local height it is on the floor.
  static constexpr float GROUND_POSITION_Y = -0.5f;
  static constexpr float FALLING_SEQUENCE_DURATION = 2;
  // A flier that has moved less than this in FALLING_SEQUENCE_DURATION lies somewhere above the floor, and counts as
  // landed there.
  static constexpr float RESTING_DISTANCE = 0.15f;

  BasketballAnimalAnimationListBase& AnimationList() const override;
  void Init() override;

  void InitOffScreenPosition(int index, float camWidth);
  void UpdateOffScreenPosition(int index, float camWidth);
  void SetTarget(Ref<GameObject> spot) { target = spot; }
  void GoToTarget();
  void SetWalkMode();
  void SetCannonMode();
  void SetBallMaterial();
  void SetAnimalMaterial();
  void ResetVelocity();
  void ShootFromCannon();

  BasketballAnimalShadow& Shadow() const { return *shadow; }
  Rigidbody& RigidBody() const { return *rb; }
  Collider& PlayerCollider() const { return *myCollider; }
  BasketballAnimalState State() const { return state; }
  GameObject& AnimalTransform() const { return Object(); }
  const BasketballPlayerAnimationList& Animations() const { return *animList; }

  Event<Vec3> OnClearShot;
  Event<BasketballPlayer&> OnRemoveFromStage;
  Event<> OnMoveFromScreen;
  Event<BasketballPlayer&> OnLevelIncrease;
  Event<BasketballPlayer&> OnNextAnimalMount;

 private:
  void OnFixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool IsOnGround() const;
  // On the floor, or lying still on something above it.
  bool HasLanded();
  void PlayWalk(bool toTheLeft);
  void SetReadyState();
  void RemoveFromStage();
  void IncreaseGameLevel();
  void MoveFromScreen();
  void RemovedFromStage();

  Ref<BasketballAnimalShadow> shadow;
  Ref<Rigidbody> rb;
  Ref<Collider> myCollider;
  Asset<PhysicsMaterial> ball;
  Asset<PhysicsMaterial> animal;
  Ref<BasketballPlayerAnimationList> animList;
  OptionalAsset<Template> poofFX;
  float moveForce = 40;

  BasketballAnimalState state = BasketballAnimalState::Init;
  OptionalRef<GameObject> target;
  Vec3 screenLeftPos{0};
  Vec3 screenRightPos{0};
  Vec3 beginPos{0};
  Vec3 startPos{0};
  float moveTime = 1;
  float moveTimer = 0;
  bool isClearShot = false;
  bool isRewardTaken = false;
  bool spawnPoofParticles = false;
  // Where it was when it last moved on, and for how long since.
  Vec3 restingFrom{0};
  float restingTime = 0;
  DESIGNER_FIELDS(BasketballPlayer, BasketballAnimalBase, shadow, rb, myCollider, ball, animal, animList, poofFX,
                  moveForce)
  SHOWN_STATE(state, isClearShot, isRewardTaken)
};

NAMED_ENUM(CheerleaderPositions, Left, Middle, Right)

struct CheerleaderSpineAnimation {
  std::string name;  // For the designer's eyes.
  SpineAni animation;
  bool isLooping = false;
  bool hasSound = false;
  RECORD_FIELDS(name, animation, isLooping, hasSound)
};

class BasketballCheerleaderAnimationList : public BasketballAnimalAnimationListBase {
 public:
  const std::vector<CheerleaderSpineAnimation>& IdleAnimations() const { return idleAnimations; }
  const std::vector<CheerleaderSpineAnimation>& HappyAnimations() const { return cheerleaderHappyAnimations; }
  const std::vector<CheerleaderSpineAnimation>& SadAnimations() const { return cheerleaderSadAnimations; }
  const CheerleaderSpineAnimation& WalkLeftAnimation() const { return walkLeftAnimation; }
  const CheerleaderSpineAnimation& WalkRightAnimation() const { return walkRightAnimation; }
  const CheerleaderSpineAnimation& SpecialThrowAnimation() const { return specialThrowAnimation; }

 private:
  std::vector<CheerleaderSpineAnimation> idleAnimations;
  std::vector<CheerleaderSpineAnimation> cheerleaderHappyAnimations;
  std::vector<CheerleaderSpineAnimation> cheerleaderSadAnimations;
  CheerleaderSpineAnimation walkLeftAnimation;
  CheerleaderSpineAnimation walkRightAnimation;
  CheerleaderSpineAnimation specialThrowAnimation;
  DESIGNER_FIELDS(BasketballCheerleaderAnimationList, BasketballAnimalAnimationListBase, idleAnimations,
                  cheerleaderHappyAnimations, cheerleaderSadAnimations, walkLeftAnimation, walkRightAnimation,
                  specialThrowAnimation)
};

// Dances beside the court, cheers a score, sulks at a miss, and after three scores in a row throws with the others.
class BasketballCheerleader : public BasketballAnimalBase {
 public:
  static constexpr float WALK_ANIMATION_DURATION = 0.5f;
  static constexpr float WALK_TARGET_POSITION_X = 0.45f;
  static constexpr float WALK_TARGET_POSITION_Y = 0.25f;

  BasketballAnimalAnimationListBase& AnimationList() const override;
  void Init() override;

  void PlayHappyAnimation(bool playThrowAnimation);
  void PlaySadAnimation();
  void PlayRandomIdleAnimation();
  // The name of the skin with its buns and pompoms.
  std::string GetSkin() const;
  bool CanPlayIdleSounds() const { return canPlayIdleSounds; }
  void SetCanPlayIdleSounds(bool value) { canPlayIdleSounds = value; }
  CheerleaderPositions Position() const { return position; }

 private:
  bool IsReady() const;
  void QueueNeutralThenIdle();
  void PlaySpecialThrowAnimation();
  Routine PlayIdleSound(float delay);
  Routine PlaySpecialThrowAnimationDelayed();
  Routine ReturnToInitialPosition();

  Ref<BasketballCheerleaderAnimationList> animList;
  CheerleaderPositions position = CheerleaderPositions::Left;
  OptionalAsset<Template> fxConfetti;

  bool canPlayIdleSounds = false;
  Vec3 initialPosition{0};
  RoutineHandle throwAnimationRoutine;
  DESIGNER_FIELDS(BasketballCheerleader, BasketballAnimalBase, animList, position, fxConfetti)
  SHOWN_STATE(canPlayIdleSounds)
};

struct RefereeSpineAnimation {
  std::string name;
  SpineAni animation;
  RECORD_FIELDS(name, animation)
};

class BasketballRefereeAnimationList : public BasketballAnimalAnimationListBase {
 public:
  const RefereeSpineAnimation& YellowCard() const { return whistleAndYellowCard; }
  const std::vector<RefereeSpineAnimation>& HappyAnimations() const { return refereeHappyAnimations; }

 private:
  RefereeSpineAnimation whistleAndYellowCard;
  std::vector<RefereeSpineAnimation> refereeHappyAnimations;
  DESIGNER_FIELDS(BasketballRefereeAnimationList, BasketballAnimalAnimationListBase, whistleAndYellowCard,
                  refereeHappyAnimations)
};

// Cheers every score, and whistles and shows the yellow card at every miss.
class BasketballReferee : public BasketballAnimalBase {
 public:
  BasketballAnimalAnimationListBase& AnimationList() const override;

  void PlayHappyAnimation();
  void PlayWhistleAnimation();

 private:
  bool IsReady() const;

  Ref<BasketballRefereeAnimationList> animList;
  DESIGNER_FIELDS(BasketballReferee, BasketballAnimalBase, animList)
};
