/*
 * Moves the merge game's backdrop as the tower grows. SpawnOrMoveObjects scrolls or places the
 * decorations, while AdjustBackgroundGradient works out colours, roof offset and wall opacity and
 * writes them to the sky renderer, at once or through a routine of about a second. The two meet in
 * roofHeightOffset: in the room it grows only while the roof decoration is active, and passing the
 * visibility threshold switches from room to sky. Init comes first, since it fills the camera,
 * gradients and colour records.
 */
#include "game/minigames/merge/MergeBackground.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/base/routines/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/materials/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/util/MathHelper.h"

namespace MiniGames::Merge {

REGISTER(MergeBackgroundObject)
REGISTER(MergeBackgroundObjectAnimated)
REGISTER(MergePowerUpBackgroundEffect)
REGISTER(MergeBackgroundController)

namespace {

constexpr float RAINBOW_STOP_DELAY = 3.5f;
constexpr float LIGHT_ALPHA = 0.7f;
constexpr float LIGHT_TIME = 1.25f;
constexpr float SCROLL_TIME = 1;

Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// The renderer's own value, else its material's.
float FloatOf(MeshRenderer& renderer, const char* name) {
  const std::optional<Vec4> value = renderer.Properties().FindValue(name);
  return value ? value->x : renderer.GetMaterial()->GetFloat(name);
}

}  // namespace

// Decorations.

void MergeBackgroundObject::SetActive(bool active) {
  if (active) {
    wasSpawned = true;
    // A hide may still be waiting for its particles to fade; left running, it would switch the
    // object off again after its return.
    delayedActionTween.Stop();
    Object().SetActive(true);
    for (const Ref<ParticleSystem>& system : particleSystems) system->Play();
    return;
  }
  if (particleSystems.empty()) return Object().SetActive(false);
  for (const Ref<ParticleSystem>& system : particleSystems) system->Stop();
  // The object stays active for these 6 s so that particles already in the air can die out.
  delayedActionTween = CallAfter(PARTICLES_FADE_OUT_DURATION, [this] { Object().SetActive(false); });
}

void MergeBackgroundObjectAnimated::OnCreate() { initialPosition = movedObject->Object().LocalPosition(); }

void MergeBackgroundObjectAnimated::OnEnable() { interpolation = 0; }

void MergeBackgroundObjectAnimated::OnDisable() {
  interpolation = 0;
  movedObject->Object().SetLocalPosition(initialPosition);
  isSpriteFlipped = false;
  movedObject->SetFlipX(false);
}

// Moves the sprite between its first place and moveToPosition. The default speed of 10 adds 0.1 a
// second to interpolation, so one way takes 10 s, and PingPong turns the growing value into a
// there-and-back t.
void MergeBackgroundObjectAnimated::OnUpdate() {
  const float t = std::clamp(Math::PingPong(interpolation, 1), 0.f, 1.f);
  const Vec3 target = moveToPosition->LocalPosition();
  const Vec3 at = initialPosition + (target - initialPosition) * t;
  movedObject->Object().SetLocalPosition({at.x, at.y, 0});
  interpolation += speed * Time::Delta() / 100;
  const Vec2 here = movedObject->Object().LocalPosition();
  const auto near = [&](Vec3 point) {
    const Vec2 d = here - Vec2(point);
    return glm::dot(d, d) <= 0.01f;
  };
  // isSpriteFlipped doubles as the direction of travel. Without it the start, already near home,
  // would count as an arrival.
  const bool atFarEnd = near(target) && !isSpriteFlipped;
  const bool atHome = near(initialPosition) && isSpriteFlipped;
  if (!atFarEnd && !atHome) return;
  if (!isRepeating) return Object().SetActive(false);
  isSpriteFlipped = atFarEnd;
  movedObject->SetFlipX(isSpriteFlipped);
}

// The rainbow.

void MergePowerUpBackgroundEffect::OnCreate() { initialPosition = rainbowTrail->Position(); }

void MergePowerUpBackgroundEffect::Play(Vec3 initial, Vec3 target, PowerUpTypes type) {
  if (type != PowerUpTypes::Basic) return;
  Object().SetActive(true);
  rainbowTrail->SetPosition(initial);
  Tween::CancelAll(rainbowTrail);
  Tween::Value(rainbowTrail, 0, 1, RAINBOW_DRAW_DURATION).OnUpdate(this, [this, initial, target](float v) {
    const Vec3 linear = initial + (target - initial) * v;
    // A straight line plus a bulge of 4 * H * v * (1 - v), zero at both ends and H in the middle.
    // From y 0 to y 2 with H = 3.5, v = 0.5 gives 1 + 7 - 3.5 = 4.5.
    const float y =
        initial.y + (target.y - initial.y) * v + 4 * RAINBOW_CURVE_HEIGHT * v - 4 * RAINBOW_CURVE_HEIGHT * v * v;
    rainbowTrail->SetPosition({linear.x, y, linear.z});
  });
  // A rainbow started within 3.5 s of the last would otherwise be cut off by the earlier call's
  // Stop.
  delayedCallID.Stop();
  delayedCallID = CallAfter(RAINBOW_STOP_DELAY, [this] { Stop(); });
  Tween::CancelAll(lightRenderer);
  lightRenderer->SetColor(Color::WHITE.WithAlpha(0));
  Tween::Alpha(lightRenderer, LIGHT_ALPHA, LIGHT_TIME).PingPong(1);
  rainbowParticles->Play();
}

void MergePowerUpBackgroundEffect::Stop() {
  rainbowParticles->Stop();
  rainbowTrail->SetPosition(initialPosition);
  Object().SetActive(false);
}

// The backdrop.

void MergeBackgroundController::Init(Setup setup) {
  gameCamera = setup.camera;
  backgroundColors.clear();
  // The map holds working copies, so the designer's list keeps its colours; a later record of the
  // same type replaces an earlier one.
  for (const BackgroundGradient& record : backgroundGradientColors)
    backgroundColors.insert_or_assign(record.Type(), record);
  skyGradient = std::move(setup.skyGradient);
  roomGradient = std::move(setup.roomGradient);
  skyGradientMultiplier = setup.skyGradientMultiplier;
  skyGradientOffset = setup.skyHeightOffset * DEFAULT_CAMERA_SIZE;
  // roofHeight keeps the value as read before the shifted one is written to the same property, and
  // ResetReferences starts again from it. A second Init would read the shifted value and list the
  // roof twice, so run this once.
  roofHeight = FloatOf(*skyRenderer, ROOF_ANGLE_HEIGHT_OFFSET);
  roofHeightOffset = roofHeight + INIT_ROOF_HEIGHT_OFFSET;
  skyRenderer->Properties().SetFloat(ROOF_ANGLE_HEIGHT_OFFSET, roofHeightOffset);
  roofObjectHeight = GetRoofAppearanceHeight();
  textureOpacity = FloatOf(*skyRenderer, ROOM_WALL_TEXTURE_OPACITY);
  AdjustBackgroundGradient(false, 0);
  backgroundObjects.push_back(roof);
}

void MergeBackgroundController::OnLateUpdate() {
  if (!gameCamera) return;
  const float half = gameCamera->OrthographicSize();
  skyRenderer->Object().SetLocalScale({2 * half * gameCamera->Aspect(), 2 * half, 1});
  skyRenderer->Properties().SetFloat("_Aspect", gameCamera->Aspect());
}

int MergeBackgroundController::GetRoofAppearanceHeight() const {
  return roof->HeightsAndPositions().empty() ? 0 : roof->HeightsAndPositions().front().CameraHeight();
}

bool MergeBackgroundController::IsRoofSpawned() const { return roof->Object().IsActiveSelf(); }
float MergeBackgroundController::RoofHeight() const { return roof->movePositionY; }

std::pair<float, float> MergeBackgroundController::GradientPositions(int height) const {
  // The same sums as in EvaluateGradient. With multiplier 0.01, offset 5.82 and height 10, the top
  // reads at 0.01 * (30 - 5.82) = 0.2418 and the bottom at 0.3582.
  const float h = GRADIENT_BASE_MULTIPLIER * static_cast<float>(height);
  return {skyGradientMultiplier * (h - skyGradientOffset), (h + skyGradientOffset) * skyGradientMultiplier};
}

void MergeBackgroundController::EvaluateGradient(BackgroundGradient& record, const Gradient& gradient, float height) {
  const float h = GRADIENT_BASE_MULTIPLIER * height;
  record.TopColor().SetColor(gradient.Evaluate(skyGradientMultiplier * (h - skyGradientOffset)));
  record.BottomColor().SetColor(gradient.Evaluate((h + skyGradientOffset) * skyGradientMultiplier));
}

void MergeBackgroundController::AdjustRoomBackground(BackgroundGradient& room, BackgroundGradient& sky, int height) {
  if (IsRoofSpawned()) {
    roofHeightOffset += ROOF_HEIGHT_REDUCTION;
    // Counting from the roof's height makes the sky gradient start where the roof appears: with
    // the roof at 20, a height of 23 reads the sky at 3.
    EvaluateGradient(sky, skyGradient, static_cast<float>(height - roofObjectHeight));
  }
  EvaluateGradient(room, roomGradient, static_cast<float>(height));
  textureOpacity += isRepeated ? OPACITY_INCREMENT_REPEATED : OPACITY_INCREMENT_FIRST_TIME;
  skyRenderer->Properties().SetFloat(ROOM_WALL_TEXTURE_OPACITY, textureOpacity);
}

void MergeBackgroundController::AdjustSkyBackground(BackgroundGradient& sky, int height) {
  if (roofHeightOffset < 1) {
    roofHeightOffset = 1;
    skyRenderer->Properties().SetFloat(ROOF_ANGLE_HEIGHT_OFFSET, 1);
  }
  EvaluateGradient(sky, skyGradient, static_cast<float>(height - roofObjectHeight));
}

void MergeBackgroundController::SetMaterialGradientColor(const BackgroundGradient& record, float t) {
  MaterialProperties& properties = skyRenderer->Properties();
  for (const BackgroundGradientColor* color : {&record.TopColor(), &record.BottomColor()}) {
    const std::optional<Vec4> now = properties.FindValue(color->ColorTag());
    // Mixing starts from the colour now on the renderer, not from that at the animation's start,
    // so the change runs ahead of t: from 0 to 1, t = 0.1 and then 0.2 give 0.1 and 0.28.
    const Color from =
        now ? Color{now->r, now->g, now->b, now->a} : skyRenderer->GetMaterial()->GetColor(color->ColorTag());
    properties.SetColor(color->ColorTag(), t >= 1 ? color->color : Mix(from, color->color, t));
  }
}

void MergeBackgroundController::AdjustBackgroundGradient(bool animate, int height) {
  // Taken before the adjust calls below move roofHeightOffset, since the animation needs the old
  // value to start from.
  const float startRoof = roofHeightOffset;
  const auto roomRecord = backgroundColors.find(Background::Room);
  const auto skyRecord = backgroundColors.find(Background::Sky);
  if (roomRecord == backgroundColors.end() || skyRecord == backgroundColors.end()) return;
  BackgroundGradient* room = &roomRecord->second;
  BackgroundGradient* sky = &skyRecord->second;
  if (IsRoomVisible()) {
    AdjustRoomBackground(*room, *sky, height);
  } else {
    AdjustSkyBackground(*sky, height);
  }
  if (!animate) {
    skyRenderer->Properties().SetFloat(ROOF_ANGLE_HEIGHT_OFFSET, roofHeightOffset);
    SetMaterialGradientColor(*room, 1);
    SetMaterialGradientColor(*sky, 1);
    return;
  }
  // Two routines would both advance gradientLerp, so the old one is stopped before the count
  // starts again.
  gradientAnimation.Stop();
  gradientLerp = 0;
  gradientAnimation = StartRoutine(AnimateBackground(startRoof));
}

Routine MergeBackgroundController::AnimateBackground(float startRoof) {
  while (gradientLerp < 1) {
    BackgroundGradient* room = &backgroundColors.at(Background::Room);
    BackgroundGradient* sky = &backgroundColors.at(Background::Sky);
    if (IsRoomVisible()) {
      if (IsRoofSpawned()) {
        skyRenderer->Properties().SetFloat(ROOF_ANGLE_HEIGHT_OFFSET,
                                           startRoof + (roofHeightOffset - startRoof) * gradientLerp);
        SetMaterialGradientColor(*sky, gradientLerp);
      }
      SetMaterialGradientColor(*room, gradientLerp);
    } else {
      SetMaterialGradientColor(*sky, gradientLerp);
    }
    gradientLerp += Time::Delta();
    co_await NextFrame();
  }
  skyRenderer->Properties().SetFloat(ROOF_ANGLE_HEIGHT_OFFSET, roofHeightOffset);
  gradientLerp = 0;
}

void MergeBackgroundController::ResetReferences() {
  // Set before the gradient call, which picks the opacity step by it: the wall opacity restarts
  // from 0 and, with the room visible, is 0.0081 on return.
  isRepeated = true;
  roofHeightOffset = roofHeight + INIT_ROOF_HEIGHT_OFFSET;
  textureOpacity = 0;
  skyRenderer->Properties().SetFloat(ROOF_ANGLE_HEIGHT_OFFSET, roofHeight);
  AdjustBackgroundGradient(false, 0);
}

bool MergeBackgroundController::TryGetObjectPositionAndRotation(const MergeBackgroundObject& object, int height,
                                                                Vec3& position, float& rotation) const {
  // The height must match exactly and the first match wins; with none, position and rotation are
  // left as they were.
  for (const HeightAndPosition& place : object.HeightsAndPositions()) {
    if (place.CameraHeight() != height) continue;
    position = place.SpawnPosition();
    if (place.IsAlignedWithCamBottom()) position.y = gameCamera->ViewportToWorld(bottomPosition).y;
    rotation = place.ZRotation();
    return true;
  }
  return false;
}

void MergeBackgroundController::SpawnOrMoveObjects(int height) {
  for (const Ref<MergeBackgroundObject>& object : backgroundObjects) {
    GameObject& go = object->Object();
    if (go.IsActiveSelf()) {
      Tween::CancelAll(go);
      if (go.Position().y > object->YPositionToHide()) {
        const Vec3 at = go.LocalPosition();
        // The last step's tween may have been cut short, and jumping to its end first keeps the
        // steps even. With scroll speed 1, a goal of 4 then becomes 3.5.
        go.SetLocalPosition({at.x, object->movePositionY, at.z});
        object->movePositionY = object->movePositionY - 0.5f * object->ScrollSpeed();
        Tween::MoveLocalY(go, object->movePositionY, SCROLL_TIME);
      } else {
        object->SetActive(false);
      }
      continue;
    }
    Vec3 position;
    float rotation = 0;
    if (!object->MayBePlaced() || !TryGetObjectPositionAndRotation(*object, height, position, rotation)) continue;
    object->SetActive(true);
    object->movePositionY = position.y;
    go.SetLocalPosition(position);
    go.SetLocalRotation(Quat(glm::radians(Vec3(0, 0, rotation))));
  }
}

}  // namespace MiniGames::Merge
