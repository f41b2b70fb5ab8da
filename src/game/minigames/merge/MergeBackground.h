#pragma once

#include <map>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/scene/Component.h"
#include "game/minigames/merge/board/PlatformObjectBase.h"

class Camera;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;

namespace MiniGames::Merge {

// One place of a decoration: at which height of the climb it appears, and where.
struct HeightAndPosition {
  int cameraHeight = 0;
  Vec3 spawnPosition{0};
  float zRotation = 0;
  // The height is the bottom of the view's, not the position's.
  bool isAlignedWithCamBottom = false;
  RECORD_FIELDS(cameraHeight, spawnPosition, zRotation, isAlignedWithCamBottom)

  int CameraHeight() const { return cameraHeight; }
  Vec3 SpawnPosition() const { return spawnPosition; }
  float ZRotation() const { return zRotation; }
  bool IsAlignedWithCamBottom() const { return isAlignedWithCamBottom; }
};

// A cloud, a bird or a balloon of the backdrop: it appears at its heights and scrolls down as the tower rises.
class MergeBackgroundObject : public Component {
 public:
  static constexpr float PARTICLES_FADE_OUT_DURATION = 6;

  const std::vector<HeightAndPosition>& HeightsAndPositions() const { return heightsAndPositions; }
  float YPositionToHide() const { return yPositionToHide; }
  float ScrollSpeed() const { return scrollSpeed; }
  bool IsNonRespawnable() const { return !isRespawned && wasSpawned; }
  bool MayBePlaced() const { return isRespawned || !wasSpawned; }
  float movePositionY = 0;
  virtual void SetActive(bool active);

 protected:
  std::vector<HeightAndPosition> heightsAndPositions;
  std::vector<Ref<ParticleSystem>> particleSystems;
  float scrollSpeed = 1;
  float yPositionToHide = -12;
  bool isRespawned = true;
  bool wasSpawned = false;
  RoutineHandle delayedActionTween;
  DESIGNER_FIELDS(MergeBackgroundObject, Component, heightsAndPositions, particleSystems, scrollSpeed, yPositionToHide,
                  isRespawned)
};

// One that also travels, like the plane that crosses the sky.
class MergeBackgroundObjectAnimated : public MergeBackgroundObject {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  Ref<SpriteRenderer> movedObject;
  Ref<GameObject> moveToPosition;
  float speed = 10;
  bool isRepeating = false;
  Vec3 initialPosition{0};
  float interpolation = 0;
  bool isSpriteFlipped = false;
  DESIGNER_FIELDS(MergeBackgroundObjectAnimated, MergeBackgroundObject, movedObject, moveToPosition, speed, isRepeating)
};

// The rainbow that crosses the screen when a creature takes a power-up.
class MergePowerUpBackgroundEffect : public Component {
 public:
  static constexpr float RAINBOW_DRAW_DURATION = 0.5f;
  static constexpr float RAINBOW_CURVE_HEIGHT = 3.5f;

  void Play(Vec3 initial, Vec3 target, PowerUpTypes type);
  void Stop();

 private:
  void OnCreate() override;

  Ref<GameObject> rainbowTrail;
  Ref<SpriteRenderer> lightRenderer;
  Ref<ParticleSystem> rainbowParticles;
  Vec3 initialPosition{0};
  RoutineHandle delayedCallID;
  DESIGNER_FIELDS(MergePowerUpBackgroundEffect, Component, rainbowTrail, lightRenderer, rainbowParticles)
};

// The backdrop follows the tower up: the room's walls and roof sink away into a sky that darkens to night, and the
// climb wraps back into the room.
class MergeBackgroundController : public Component {
 public:
  NAMED_MEMBER_ENUM(Background, Room, Sky)
  struct BackgroundGradientColor {
    std::string colorTag;
    Color color = Color::WHITE;
    RECORD_FIELDS(colorTag, color)

    const std::string& ColorTag() const { return colorTag; }
    void SetColor(Color value) { color = value; }
  };
  struct BackgroundGradient {
    Background background = Background::Room;
    BackgroundGradientColor topColor;
    BackgroundGradientColor bottomColor;
    RECORD_FIELDS(background, topColor, bottomColor)

    Background Type() const { return background; }
    BackgroundGradientColor& TopColor() { return topColor; }
    BackgroundGradientColor& BottomColor() { return bottomColor; }
    const BackgroundGradientColor& TopColor() const { return topColor; }
    const BackgroundGradientColor& BottomColor() const { return bottomColor; }
  };

  static constexpr const char* ROOF_ANGLE_HEIGHT_OFFSET = "_AngleHeight";
  static constexpr const char* ROOM_WALL_TEXTURE_OPACITY = "_Alpha";
  static constexpr float DEFAULT_CAMERA_SIZE = 5.82f;
  static constexpr float INIT_ROOF_HEIGHT_OFFSET = 0.025f;
  static constexpr float ROOF_HEIGHT_REDUCTION = 0.0299f;
  static constexpr float ROOM_VISIBILITY_THRESHOLD = 0.9f;
  static constexpr float GRADIENT_BASE_MULTIPLIER = 3;
  static constexpr float OPACITY_INCREMENT_FIRST_TIME = 0.004f;
  static constexpr float OPACITY_INCREMENT_REPEATED = 0.0081f;

  struct Setup {
    Ref<Camera> camera;
    Gradient skyGradient;
    Gradient roomGradient;
    float skyGradientMultiplier = 0;
    float skyHeightOffset = 0;
  };
  void Init(Setup setup);
  void SpawnOrMoveObjects(int cameraHeight);
  void AdjustBackgroundGradient(bool animate, int cameraHeight);
  void ResetReferences();
  bool IsRoomVisible() const { return roofHeightOffset <= ROOM_VISIBILITY_THRESHOLD; }
  bool IsRoofSpawned() const;
  float RoofHeight() const;
  void PlayPowerUpEffect(Vec3 from, Vec3 to, PowerUpTypes type) { powerUpEffect->Play(from, to, type); }
  // Where the gradient is read for the top and the bottom of the view at a height.
  std::pair<float, float> GradientPositions(int height) const;

 private:
  void OnLateUpdate() override;
  void AdjustRoomBackground(BackgroundGradient& room, BackgroundGradient& sky, int height);
  void AdjustSkyBackground(BackgroundGradient& sky, int height);
  void EvaluateGradient(BackgroundGradient& record, const Gradient& gradient, float height);
  void SetMaterialGradientColor(const BackgroundGradient& record, float t);
  bool TryGetObjectPositionAndRotation(const MergeBackgroundObject& object, int height, Vec3& position,
                                       float& rotation) const;
  Routine AnimateBackground(float startRoof);
  int GetRoofAppearanceHeight() const;

  Ref<MeshRenderer> skyRenderer;
  Ref<MergeBackgroundObject> roof;
  Ref<MergePowerUpBackgroundEffect> powerUpEffect;
  std::vector<Ref<MergeBackgroundObject>> backgroundObjects;
  std::vector<BackgroundGradient> backgroundGradientColors;

  Ref<Camera> gameCamera;
  std::map<Background, BackgroundGradient> backgroundColors;
  // The bottom centre of the view, where some decorations stand.
  Vec3 bottomPosition{0.5f, 0, 0};
  Gradient skyGradient;
  Gradient roomGradient;
  bool isRepeated = false;
  int roofObjectHeight = 0;
  float skyGradientMultiplier = 0;
  float skyGradientOffset = 0;
  float roofHeight = 0;
  float roofHeightOffset = 0;
  float gradientLerp = 0;
  float textureOpacity = 0;
  RoutineHandle gradientAnimation;
  DESIGNER_FIELDS(MergeBackgroundController, Component, skyRenderer, roof, powerUpEffect, backgroundObjects,
                  backgroundGradientColors)
  SHOWN_STATE(roofHeightOffset, textureOpacity, isRepeated)
};

}  // namespace MiniGames::Merge
