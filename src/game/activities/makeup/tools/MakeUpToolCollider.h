#pragma once

#include "engine/physics/2d/Physics2D.h"
#include "game/skins/data/MakeUpToolData.h"

class AudioSource;
class Camera;
class ColoringShapesPool;
class MakeUpPaintArea;
class MakeUpSoundController;
class ParticleSystem;

// A tool's tip: it knows the paint area that it touches, and paints there as the tool's type of make-up asks.
class MakeUpToolCollider : public Component, public ContactListener2D {
 public:
  void SetData(const MakeUpToolData& data);
  // The finger has moved by so many screen pixels, and the tip with it.
  void DrawMakeUp(Vec2 step);
  // The finger has lifted.
  void EndStroke();
  // The tool has done its work.
  void LeaveArea();
  void ResetSwipeCounter();

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  bool IsUpwards(Vec2 step) const;
  bool IsCurrentlySwiping(Vec2 step) const;
  void Swipe();
  void PaintUpdate(float hintHideDelay);
  void SetupCamera(const MakeUpPaintArea& area);
  void StopParticles();
  void PlayPaintingSound();
  void StopPaintingSound();

  Ref<CircleCollider2D> paintCollider;
  Ref<Camera> drawCamera;  // Disabled: it draws once for each dab. It sees only the shapes, and does not clear.
  Ref<ColoringShapesPool> shapesPool;
  Ref<ParticleSystem> paintParticles;
  Ref<ParticleSystem> blushParticles;
  Ref<MakeUpSoundController> soundsController;
  Asset<MakeUpSlotAttachmentData> attachmentData;
  float lashSlant = 0;  // How far a stroke along the lashes may stray sideways for each pixel up.

  MakeUpType type = MakeUpType::Eyelids;
  MakeUpApplyMode currentApplyMode = MakeUpApplyMode::Paint;
  MakeUpSounds toolSound = MakeUpSounds::PencilDraw;
  Ref<MakeUpPaintArea> currentPaintArea;
  Vec3 lastDrawPos{0};
  bool wasDrawing = false;
  int swipeCount = 0;
  float swipeTimer = 0;  // Of moving, since the last swipe that counted.
  Ref<AudioSource> currentAudioSource;
  Vec2 prevPosition{0};
  float soundCheckTimer = 0;
  SHOWN_STATE(currentPaintArea, swipeCount, currentAudioSource)
  DESIGNER_FIELDS(MakeUpToolCollider, Component, paintCollider, drawCamera, shapesPool, paintParticles, blushParticles,
                  soundsController, attachmentData, lashSlant)
};
