/*
 * Judges how far one area is painted and runs the hint that shows how to paint it. Painted make-up
 * is measured by counting mask pixels that are still too clear, fading make-up by its tint.
 * SetRenderTexture or SetSpineTintMaterial chooses between the two and must precede Initialize;
 * after that, each TryCompleteArea refreshes the count that TryShowHint compares with the previous
 * one.
 */
#include "game/activities/makeup/tools/MakeUpPaintArea.h"

#include "engine/animation/Tween.h"
#include "engine/effects/LineRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(MakeUpPaintArea)

namespace {

constexpr float INIT_MATERIAL_TRANSPARENCY = 0.35f;
// A pixel with less alpha is unpainted.
constexpr int ALPHA_THRESHOLD = 245;
// Painting a tenth of what was left, from one check to the next, is getting on.
constexpr double PROGRESS_SHARE = 0.9;

constexpr float HINT_HIDE_THRESHOLD = 1.9f;
constexpr float LINE_FADE_TIME = 0.5f;
constexpr float TOOL_FADE_TIME = 0.35f;
constexpr float TOOL_ALPHA = 0.94f;
constexpr float TOOL_TRAVEL_TIME = 4;
constexpr float TOOL_RUB_TIME = 0.25f;
constexpr int LINE_STEPS = 32;

}  // namespace

void MakeUpPaintArea::OnCreate() {
  const auto& [start, startControl, endControl, end] = toolHintMovePoints;
  toolHintPath = {.start = start, .startControl = startControl, .endControl = endControl, .end = end};
  if (!hintRenderer) return;
  // 32 steps need 33 points, for both ends of the curve are drawn.
  hintRenderer->SetPointCount(LINE_STEPS + 1);
  for (int i = 0; i <= LINE_STEPS; i++) hintRenderer->SetPoint(i, toolHintPath.At(float(i) / LINE_STEPS));
}

bool MakeUpPaintArea::IsAreaSideEqualTo(const std::vector<FaceDirection>& directions) const {
  return std::ranges::count(directions, faceSide) > 0;
}

void MakeUpPaintArea::SetRenderTexture(Asset<::RenderTexture> mask, Asset<::Texture> picture, Asset<Material> material,
                                       MakeUpApplyMode applyMode, bool flipTexture) {
  renderTexture = std::move(mask);
  texture = std::move(picture);
  makeUpApplyMode = applyMode;
  renderTexture->Clear();
  // A side that is never opened must not be judged by its last mask.
  initTransparentPixels = 0;

  material->SetMainTexture(nullptr);
  material->SetTexture(MASK_TEXTURE_PROPERTY_NAME, renderTexture);
  material->SetTexture(REPLACE_TEXTURE_PROPERTY_NAME, texture);
  material->SetInt(IS_FLIPPED_PROPERTY_NAME, flipTexture);
}

void MakeUpPaintArea::SetSpineTintMaterial(Asset<Material> material, MakeUpApplyMode applyMode) {
  spineTintMaterial = std::move(material);
  makeUpApplyMode = applyMode;
  SetMaterialColor(Color::WHITE.WithAlpha(INIT_MATERIAL_TRANSPARENCY));
}

void MakeUpPaintArea::DestroyReadTexture() {
  // IsDrawn answers false from here on; counting a painted area again needs a new mask.
  renderTexture = nullptr;
  texture = nullptr;
}

void MakeUpPaintArea::Initialize() {
  isInitialized = true;
  isCompleted = false;
  initTransparentPixels = 0;
  lastFramePixels = 0;
  hintShowTimer = 0;
  if (!FadesIn()) UpdateCounter();
}

void MakeUpPaintArea::UpdateCounter() {
  const auto isUnpainted = [](Color32 pixel) { return pixel.a < ALPHA_THRESHOLD; };
  transparentPixels = static_cast<int>(std::ranges::count_if(renderTexture->Pixels().Pixels(), isUnpainted));
  // Zero means that no starting count is held, so the first count becomes it. On an area not yet
  // begun, IsDrawn thus compares a count with itself and answers false.
  if (initTransparentPixels <= 0) initTransparentPixels = transparentPixels;
}

bool MakeUpPaintArea::IsDrawn() {
  if (FadesIn() || !renderTexture) return false;
  UpdateCounter();
  return transparentPixels < initTransparentPixels;
}

bool MakeUpPaintArea::TryCompleteArea() {
  if (!FadesIn()) UpdateCounter();
  const bool isDone =
      FadesIn() ? spineTintMaterial->GetColor() == Color::WHITE : transparentPixels < completionThreshold;
  if (isDone) CompleteArea();
  return isDone;
}

void MakeUpPaintArea::CompleteArea() {
  isCompleted = true;
  // A fully white mask leaves no pixel below the alpha threshold, so later counts give 0.
  if (!FadesIn()) renderTexture->Clear(Color::WHITE);
}

// Fading in takes only a second of rubbing, so whoever is still at it can use the hint.
bool MakeUpPaintArea::CheckLastFrameProgress() const { return FadesIn() || lastFramePixels <= transparentPixels; }

void MakeUpPaintArea::TryShowHint(float timerDelay) {
  hintShowTimer += timerDelay;
  // With calls 1 second apart, the timer reads 1, then 2, so every second call may show the hint.
  if (hintShowTimer >= HINT_HIDE_THRESHOLD) {
    hintShowTimer = 0;
    if (CheckLastFrameProgress() && !isHintShown) ShowHint(true);
  }
  // Set on every call, and only after the check has used the old value. From 1000 unpainted pixels
  // the mark is 900: a next count of 900 is a standstill, 899 is progress.
  lastFramePixels = static_cast<int>(transparentPixels * PROGRESS_SHARE);
}

void MakeUpPaintArea::ShowHint(bool isEnabled, float hideDelay) {
  if (!hintRenderer || !toolHintObject) return;
  if (isEnabled) {
    StartHint();
  } else if (isHintShown && !isHintLeaving) {
    // Reached once per hint, so a repeated request to hide does not restart the delay.
    FadeOutHint(hideDelay);
  }
}

void MakeUpPaintArea::StartHint() {
  isHintShown = true;
  isHintLeaving = false;
  // Stops a fade-out still under way, which would otherwise work against this fade-in.
  Tween::CancelAll(hintRenderer);
  hintRenderer->Object().SetActive(true);
  Tween::Alpha(hintRenderer, 1, LINE_FADE_TIME);

  StopHintTool();
  toolHintObject->SetActive(true);
  // The tool waits until the line has fully appeared.
  Tween::Alpha(toolHintSprite, TOOL_ALPHA, TOOL_FADE_TIME).Delay(LINE_FADE_TIME);
  // The object travels along the curve while the sprite rubs sideways in its own local space, so
  // neither tween overwrites the other.
  Tween::MoveLocalAlong(toolHintObject, toolHintPath, TOOL_TRAVEL_TIME).PingPong();
  Tween::MoveLocalX(toolHintSprite, hintToolMoveLocalX, TOOL_RUB_TIME).Ease(EaseType::easeInSine).PingPong();
}

void MakeUpPaintArea::FadeOutHint(float delay) {
  isHintLeaving = true;
  Tween::Alpha(hintRenderer, 0, LINE_FADE_TIME).Delay(delay).OnComplete(this, [this] {
    Tween::CancelAll(hintRenderer);
    hintRenderer->Object().SetActive(false);
    // Cleared only now, so TryShowHint cannot start the hint again while it fades. With a delay of
    // 1 second the tool is gone at 1.35 and the line at 1.5.
    isHintShown = false;
  });
  Tween::Alpha(toolHintSprite, 0, TOOL_FADE_TIME).Delay(delay).OnComplete(this, &MakeUpPaintArea::StopHintTool);
}

void MakeUpPaintArea::StopHintTool() {
  // Both back-and-forth motions are ended here, and the sprite is left clear and centred, the
  // state from which StartHint fades it in.
  Tween::CancelAll(toolHintObject);
  Tween::CancelAll(toolHintSprite);
  toolHintObject->SetActive(false);
  toolHintSprite->SetAlpha(0);
  toolHintSprite->Object().SetLocalPosition(Vec3(0));
}
