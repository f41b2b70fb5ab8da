#pragma once

#include <functional>

#include "engine/effects/ParticleSystem.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoomAnimalBase.h"
#include "game/creatures/AnimalTypes.h"
#include "game/creatures/animation/AnimalAnimationsList.h"

class AudioSource;
class CatRoomToy;
class CustomizationSkinsManager;

// The one creature that visits the cat: it wanders, talks, pets the cat or rubs against it, is glad when the cat
// eats, and goes to watch whenever the cat lands in a toy. It never gets into one itself.
class CatRoomAnimal : public CatRoomAnimalBase {
 public:
  static constexpr float WALK_AREA_Y_MIN = -2.0f;
  static constexpr float WALK_AREA_Y_MAX = 1.85f;

  void Init(AnimalTypes kind, Vec2 walkBounds, Ref<Camera> camera, Ref<Cat> cat, Ref<CustomizationSkinsManager> skins);
  using CatRoomAnimalBase::Init;

  AnimalTypes Kind() const { return animalType; }

  // When the cat has landed in a toy: walks to the point where it watches from.
  void StartBathReaction(Vec2 point);
  void StartSleepSequence(Vec2 point);
  void StartCatTreeReaction(Vec2 point);
  void StartDancingSequence(Vec2 point);

  void ReactToBathing(bool positive);
  void OnBathingEnd();
  // When the dance's entry ends.
  float Dance(CatDanceType type);
  void ReactToCatEating();
  void WakeUp();
  void TryCancelInteraction() override;

  // What the toys and the room tell it to do. A visitor in a finger or in the air is left alone: its landing leads
  // to a walk, where a state set now would leave it floating with gravity off.
  bool TakesOrders() const;
  void SetStateFromOutside(AnimalState newState);
  void SetWalkstateFromOutside(float customX = KEEP, float customY = KEEP);

  SHOWN_STATE(State(), animalType)

 protected:
  void OnTouch(const SharedTouch& touch) override;
  bool CanTriggerHoverFeedback() const override { return false; }
  void SetDataAndInitAnimations() override;
  void TryEquipItem(Collideable& /*collideable*/) override {}
  Vec2 GetNewDestination(bool wasDropped) override;
  void OnAnimalCollision(Direction otherAnimalDirection, float collisionAngle) override;
  void SwitchToNewState() override;
  void PlayAnimalDropSound() override;
  void OnStateStart(AnimalState newState, AnimalState oldState) override;
  void OnCollisionStayHook(const Collision& collision) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Reaction { Bath, Bed, Tree, Speaker };

  Routine OnCatEnterToy(Vec2 point, Reaction reaction);
  void OnReachedToy(Reaction reaction, Ref<CatRoomToy> toy);
  // Whether the cat is still where the visitor went to watch it.
  bool CatStillIn(Reaction reaction, const Ref<CatRoomToy>& toy) const;
  void StartSleep();
  void StartTalk();
  void StartSyncedInteraction();
  void ShowAffection();
  void Subscribe();
  void Unsubscribe();

  Ref<AnimalAnimationsList> animList;
  OptionalRef<GameObject> mask;
  OptionalRef<SpriteRenderer> maskRenderer;
  OptionalRef<ParticleSystem> sleepParticles;
  Ref<Cat> cat;
  AnimalTypes animalType = AnimalTypes::None;
  Ref<AudioSource> sleepSource;
  bool subscribed = false;

  DESIGNER_FIELDS(CatRoomAnimal, CatRoomAnimalBase, animList, mask, maskRenderer, sleepParticles)
};
