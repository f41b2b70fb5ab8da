#pragma once

#include "game/toys/floats/Bobbing.h"
#include "game/toys/framework/ToyBase.h"

class BeachPoolParticlesManager;
class Rigidbody;
class SpriteRenderer;

// A swim ring that drifts on the pool. A finger can carry and throw it, with or without a rider, who cheers while it
// moves and gets off only once it lies on the water. Its origin is its body's centre, and its body keeps its depth.
class ToyFloat : public ToyBase {
 public:
  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;
  void BeginRemove() override;
  void TryForceRemove() override { EndRemove(); }

  bool IsGrounded() const;

 private:
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  // Lifted, it splashes.
  void PlayEmptyTouchSound() override {}

  void UpdateCheer();
  void Drift();
  void OnDragEnd();
  void PlaySquashAnimation(float amount);
  Routine Squash(float amount);

  Ref<GameObject> pivot;  // Bobs and squashes.
  Ref<Rigidbody> rb;
  Asset<PhysicsMaterial> floaterMaterial;  // While it is not held.
  Ref<SpriteRenderer> shadowRenderer;
  Ref<BeachPoolParticlesManager> poolParticles;

  Bobbing bobbing;
  bool isDragging = false;
  bool isAnimalPlayingRandomAnim = false;
  bool isSquashing = false;
  float randomAnimTimer = 0;
  SHOWN_STATE(isDragging, IsGrounded(), isAnimalPlayingRandomAnim)
  DESIGNER_FIELDS(ToyFloat, ToyBase, pivot, rb, floaterMaterial, shadowRenderer, poolParticles)
};
