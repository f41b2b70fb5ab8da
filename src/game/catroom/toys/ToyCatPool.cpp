/*
 * Runs the cat's bath from its landing in the tub to its jump out. The tools only raise events;
 * OnEnable ties them to handlers here, which turn each frame of use into small changes of the
 * washing, shampoo, bubble and tub foam amounts, all held between 0 and 1. Those amounts drive the
 * foam and bubble animations and, when a tool is let go, the step from washing off the dirt to
 * free use of the three tools. EndEquip opens the bath, BeginRemove closes it, and EndRemove gives
 * camera movement back once the cat is out.
 */
#include "game/catroom/toys/ToyCatPool.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/base/routines/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/widgets/Button.h"
#include "game/catroom/CatRoomAnimal.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/lists/SoundListDataExtensions.h"
#include "game/core/util/MathHelper.h"
#include "game/rooms/camera/CameraMovement.h"

REGISTER(ToyCatPool)

namespace {

// Each layer has its own track, so foam, heaps and bubbles can come and go while the tub's idle or
// jump animation plays on beneath them.
constexpr int TUB_TRACK = 0;
constexpr int FOAM_TRACK = 1;
constexpr int HEAPS_TRACK = 2;
constexpr int BUBBLES_TRACK = 3;

}  // namespace

// Finds the two rows around the aspect and blends between them; the rows must stay sorted by
// rising aspect. For 1.5 the loop stops with 1.33 and 1.6, about 0.63 of the way along, which
// gives a size near 3.17 and an x near -6.24.
Vec2 ToyCatPool::ZoomFor(float aspect) {
  CameraSize from = cameraSizes.front();
  CameraSize to = cameraSizes.back();
  if (aspect > from.aspect && aspect < to.aspect) {
    for (const CameraSize& row : cameraSizes) {
      if (row.aspect < aspect) {
        from = row;
      } else {
        to = row;
        break;
      }
    }
  }
  // Beyond either end, the line from the first row to the last goes on.
  return {MathHelper::Remap(aspect, from.aspect, to.aspect, from.size, to.size),
          MathHelper::Remap(aspect, from.aspect, to.aspect, from.x, to.x)};
}

void ToyCatPool::OnLoaded() {
  CatRoomToy::OnLoaded();
  // ShowFoamHeaps uses one index for both lists, so a shorter skin list would be read past its
  // end.
  if (aditionalFoamAppearAnims.size() != aditionalFoamSkins.size()) {
    throw BadContent("the tub needs one skin for each heap of foam that appears");
  }
}

void ToyCatPool::OnCreate() {
  poolItems = {poolBrush, poolShampoo, poolShower};
  CatRoomToy::OnCreate();
  // Taken before any scaling, since ScaleIn starts from 0 and needs the size to return to.
  // Whatever is passed to ScaleIn or ScaleOut must be listed here: a missing entry would read as a
  // scale of zero.
  for (GameObject* thing : {rug.Get(), &poolBrush->Object(), &poolShampoo->Object()}) {
    restScales[thing] = thing->LocalScale();
  }
  SetUpFoamSkin();
  skeleton->State().SetAnimation(TUB_TRACK, idleAnim, true);
}

// The working skin: the tub's own, to which the heaps are added as the foam grows.
void ToyCatPool::SetUpFoamSkin() {
  // A copy, because ShowFoamHeaps adds skins to it and the default skin must stay bare for
  // OnFoamGone to go back to.
  foamSkin = skeleton->Data()->FindSkin(POOL_DEFAULT_SKIN_NAME)->Copy(FOAM_SKIN_NAME);
}

int ToyCatPool::FoamHeapsShown() const {
  int shown = 0;
  for (const auto& [heap, isShown] : aditionalFoamAnimMap) shown += isShown ? 1 : 0;
  return shown;
}

// Subscribes under this object as the owner, which is how OnDisable takes the handlers off again.
// All tools begin out of play; EndEquip brings in the shower, and the other two follow once the
// dirt is off.
void ToyCatPool::OnEnable() {
  CatRoomToy::OnEnable();
  UpdateCameraZoom();
  for (const Ref<PoolToyItem>& tool : poolItems) {
    tool->OnTouchStart.Add(this, &ToyCatPool::OnToolPickUp);
    tool->OnTouchUpdate.Add(this, [this](PoolToyItemType) { ResetInactivity(); });
    tool->OnInteractWithReduzu.Add(this, [this] { PlayAnimalReaction(false); });
  }
  if (doneButton) doneButton->onClick.Add(this, &ToyCatPool::OnDoneClick);
  // The brush and the shampoo work only over the cat; the shower wherever it is held.
  const auto washing = [this](PoolToyItemType type) {
    PlayAnimalReaction(true);
    UpdateWashingProgress(type);
  };
  poolBrush->OnInteractWithWashingArea.Add(this, washing);
  poolShower->OnTouchUpdate.Add(this, washing);
  poolShampoo->OnInteractWithWashingArea.Add(this, washing);
  for (const Ref<PoolToyItem>& tool : poolItems) {
    tool->OnTouchEnded.Add(this, &ToyCatPool::CheckForStateEnd);
    tool->ToggleInteraction(false, false);
  }
  // Off until a bath begins, so that the area does not catch touches or drops meant for the tub.
  washingArea->AreaCollider().SetEnabled(false);
  aditionalFoamAnimMap.clear();
  for (int heap = 0; heap < static_cast<int>(aditionalFoamAppearAnims.size()); ++heap) {
    aditionalFoamAnimMap[heap] = false;
  }
}

void ToyCatPool::OnDisable() {
  CatRoomToy::OnDisable();
  delayedRemove.Stop();
  for (const Ref<PoolToyItem>& tool : poolItems) {
    // A tool may already be gone when the tub is switched off.
    if (!tool) continue;
    tool->OnTouchStart.Remove(this);
    tool->OnTouchUpdate.Remove(this);
    tool->OnInteractWithReduzu.Remove(this);
    tool->OnInteractWithWashingArea.Remove(this);
    tool->OnTouchEnded.Remove(this);
  }
  if (doneButton) doneButton->onClick.Remove(this);
  // The bath's sounds end with the room.
  for (Ref<AudioSource>* source : {&showerSoundSource, &bubblesSoundSource, &idleSoundSource}) {
    if (*source) (*source)->Stop();
    *source = nullptr;
  }
}

void ToyCatPool::UpdateCameraZoom() {
  const Vec2 zoom = ZoomFor(MainCam().Aspect());
  cameraZoomSizeFixed = zoom.x;
  // The size counts as half the view's height, so this y puts the lower edge of the view
  // RUG_MARGIN below the rug, but never lifts the camera above CAM_Y. With the rug's edge at 0.5,
  // a size of 2.69 gives 3.09, while 3.84 would give 4.24 and is held at 3.2.
  const float y = std::min(CAM_Y, RugBottom() - RUG_MARGIN + cameraZoomSizeFixed);
  cameraZoomPositionFixed = {zoom.y, y, MainCam().Object().Position().z};
}

// Where the rug's lower edge lies once it is out, whether it is out yet or not.
float ToyCatPool::RugBottom() const {
  const Ref<SpriteRenderer> picture = rug->GetComponent<SpriteRenderer>();
  // The resting scale is used because the rug's present one may be 0 or halfway through a tween,
  // which would put the edge in the wrong place.
  const auto rest = restScales.find(rug.Get());
  const float scale = rest == restScales.end() ? rug->LocalScale().y : rest->second.y;
  const Ref<GameObject> parent = rug->Parent();
  const float parentScale = parent ? parent->WorldScale().y : 1;
  const float below = picture ? picture->LocalRect().y : 0;
  return rug->Position().y + below * scale * parentScale;
}

void ToyCatPool::OnResolutionChanged() {
  UpdateCameraZoom();
  // A time of 0 makes the view jump to the new close-up instead of gliding there.
  if (cam)
    cam->ZoomCameraTo(cameraZoomPositionFixed.x, cameraZoomPositionFixed.y, cameraZoomSizeFixed, 0, EaseType::linear);
}

// The source is not kept, so a sound started here cannot be stopped later; use PlayLoop for one
// that must be.
void ToyCatPool::PlayOnce(CatRoomSounds sound) {
  if (!soundList) return;
  Ref<AudioSource> unused;
  SoundListDataExtensions::TryPlaySpatialSound(soundList, sound, unused, Object().Position().x);
}

void ToyCatPool::PlayLoop(CatRoomSounds sound, Ref<AudioSource>& source) {
  // The washing handlers call this every frame, so a loop already playing is left alone rather
  // than started again.
  if (!soundList || (source && source->IsPlaying())) return;
  SoundListDataExtensions::TryPlaySpatialSound(soundList, sound, source, Object().Position().x, {.isLooping = true});
}

void ToyCatPool::StopLoop(Ref<AudioSource>& source) {
  if (!source) return;
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->StopAudioSource(source);
  // Cleared even when there is no sound controller, so that the next PlayLoop starts afresh.
  source = nullptr;
}

void ToyCatPool::EndEquip() {
  CatRoomToy::EndEquip();
  // Worked out again, as the screen's shape may have changed since OnEnable.
  UpdateCameraZoom();
  if (cam) {
    cam->SetAllowMovement(false);
    cam->ZoomCameraTo(cameraZoomPositionFixed.x, cameraZoomPositionFixed.y, cameraZoomSizeFixed, cameraZoomTime,
                      EaseType::easeOutQuad);
  }
  OnPoolActivityToggle.Raise(true);
  if (poolUI) poolUI->SetActive(true);
  if (doneButton) {
    doneButton->SetInteractable(true);
    // A shrinking tween left from the last bath would fight the new one over the button's scale,
    // so it is cancelled before the scale is set.
    doneButtonTween.Cancel();
    doneButton->Object().SetLocalScale(0);
    doneButtonTween = Tween::Scale(*doneButton, 1, DONE_BUTTON_SCALE_TIME).Ease(EaseType::easeOutBounce);
  }

  if (splashParticles) splashParticles->Play();
  skeleton->State().SetAnimation(TUB_TRACK, jumpAnim, false);
  skeleton->State().AddAnimation(TUB_TRACK, idleAnim, true);
  PlayOnce(CatRoomSounds::BathJumpIn);
  // Starts full, so the visitor's first reaction comes 3.5 s into the bath at the earliest.
  animalReactionTimer = ANIMAL_REACTION_INTERVAL;

  // The cat decides the stage from the amounts kept by the tub. If it is already Freeform, the
  // rug, brush and shampoo come out at once instead of after a first shower.
  washingStage = cat->GetWashingStage(washingProgress, shampooProgress, bubblesProgress);
  if (washingStage == WashingStage::Freeform) EnableRemainingPoolItems();
  poolShower->ToggleInteraction(true, true);
  washingArea->AreaCollider().SetEnabled(true);
  PlayLoop(CatRoomSounds::BathActive, idleSoundSource);
}

void ToyCatPool::OnUpdate() {
  CatRoomToy::OnUpdate();
  if (state != ToyState::Equipped) return;
  // No bath is too long: only the done button ends it.
  equipedTimer = 0;
  animalReactionTimer -= Time::Delta();
}

// One tool at a time.
void ToyCatPool::OnToolPickUp(PoolToyItemType type) {
  // The others stay locked until CheckForStateEnd unlocks all three when the tool is let go.
  for (const Ref<PoolToyItem>& tool : poolItems) {
    if (tool->Type() != type) tool->SetCanBeInteractedWith(false);
  }
}

// Cheers and head shakes share one timer, so at most one comes per interval. A walking visitor is
// passed over without restarting the timer, and so can react as soon as it stands still.
void ToyCatPool::PlayAnimalReaction(bool positive) {
  if (!reduzu || animalReactionTimer > 0) return;
  const Ref<Rigidbody> body = reduzu->GetRigidbody();
  if (body && glm::length(body->Velocity()) > VISITOR_STANDS_STILL) return;
  reduzu->ReactToBathing(positive);
  animalReactionTimer = ANIMAL_REACTION_INTERVAL;
}

// Called once for each frame a tool works. The step is 0.35 of the frame's time, so an amount goes
// from 0 to 1 in 1 / 0.35, about 2.9 s. The shower trades soap for washing, and the brush turns
// shampoo into bubbles at the same rate.
void ToyCatPool::UpdateWashingProgress(PoolToyItemType type) {
  if (!cat) return;
  const float step = Time::Delta() * WASHING_TIME_MULT;
  switch (type) {
    case PoolToyItemType::Shower:
      cat->OnUseShowerTool(washingProgress, shampooProgress, bubblesProgress);
      PlayLoop(CatRoomSounds::BathWash, showerSoundSource);
      if (rippleParticles && !rippleParticles->IsPlaying()) rippleParticles->Play();
      usedShower = true;
      // Must come before washingProgress grows: it looks for exactly 0, the mark left by the
      // shampoo or the brush.
      ClearIfRinsed();
      washingProgress = Math::Clamp01(washingProgress + step);
      bubblesProgress = Math::Clamp01(bubblesProgress - step);
      shampooProgress = Math::Clamp01(shampooProgress - step);
      break;
    case PoolToyItemType::Shampoo:
      cat->OnUseShampooTool(shampooProgress);
      // Must come before poolFoamProgress grows, since the first foam appears only while that is
      // still 0.
      ShowBaseFoam();
      ShowFoamHeaps();
      // Any soap undoes the washing, so the next shower begins with ClearIfRinsed taking the foam
      // away.
      washingProgress = 0;
      shampooProgress = Math::Clamp01(shampooProgress + step);
      poolFoamProgress = Math::Clamp01(poolFoamProgress + step);
      break;
    case PoolToyItemType::Brush:
      cat->OnUseBrushTool(bubblesProgress, shampooProgress);
      PlayLoop(CatRoomSounds::BathBrush, bubblesSoundSource);
      ShowBubbles();
      bubblesProgress = Math::Clamp01(bubblesProgress + step);
      shampooProgress = Math::Clamp01(shampooProgress - step);
      washingProgress = 0;
      break;
  }
}

void ToyCatPool::ShowBubbles() {
  // Brushing calls this every frame; without the flag the bubbles would start appearing over and
  // over.
  if (bubblesShown) return;
  skeleton->State().SetAnimation(BUBBLES_TRACK, bubblesAppearAnim, false);
  skeleton->State().AddAnimation(BUBBLES_TRACK, bubblesIdleAnim, true);
  bubblesShown = true;
}

void ToyCatPool::ShowBaseFoam() {
  if (foamShown || poolFoamProgress != 0) return;
  skeleton->State().SetAnimation(FOAM_TRACK, foamAppearAnim, false);
  skeleton->State().AddAnimation(FOAM_TRACK, foamIdleAnimation, true);
  foamShown = true;
}

// Heap i of n stands once the foam in the tub has reached (i + 1) / n.
void ToyCatPool::ShowFoamHeaps() {
  const int heaps = static_cast<int>(aditionalFoamAppearAnims.size());
  if (heaps == 0) return;
  // With 3 heaps and foam at 0.5 this is 0.5 / 0.333 = 1.5, cut down to 1, so only heap 0 stands.
  // The loop's limit keeps the index within the list whatever the rounding.
  const int reached = static_cast<int>(poolFoamProgress / (1.0f / static_cast<float>(heaps)));
  for (int heap = 0; heap < std::min(reached, heaps); ++heap) {
    if (aditionalFoamAnimMap[heap]) continue;
    foamSkin->AddSkin(*skeleton->Data()->FindSkin(aditionalFoamSkins[heap]));
    skeleton->GetSkeleton().SetSkin(foamSkin);
    // The slots are reset so that they take up the new heap's pictures from the grown skin. The
    // mix time of 0 below keeps the new heap from blending with the one before it on the same
    // track.
    skeleton->GetSkeleton().SetSlotsToSetupPose();
    skeleton->State().SetAnimation(HEAPS_TRACK, aditionalFoamAppearAnims[heap], false)->SetMixDuration(0);
    aditionalFoamAnimMap[heap] = true;
  }
}

// The first drops on a cat soaped since its rinse take the tub's foam and bubbles away.
void ToyCatPool::ClearIfRinsed() {
  if (washingProgress != 0) return;
  if (bubblesShown) {
    skeleton->State().SetAnimation(BUBBLES_TRACK, bubblesDisappearAnim, false);
    bubblesShown = false;
  }
  if (foamShown) ClearFoam();
}

void ToyCatPool::ClearFoam() {
  skeleton->State().ClearTrack(HEAPS_TRACK);
  const Ref<TrackEntry> going = skeleton->State().SetAnimation(FOAM_TRACK, foamDisappearAnim, false);
  going->completed.Add(this, [this] { OnFoamGone(); });
  // Kept out of play until the foam is gone, so that no new foam begins over the fading one or
  // goes into a skin about to be replaced.
  poolShampoo->ToggleInteraction(false, false);
  foamShown = false;
  poolFoamProgress = 0;
  // With the amount back at 0 and every heap unmarked, the next shampooing builds the foam up from
  // the start.
  for (auto& [heap, shown] : aditionalFoamAnimMap) shown = false;
}

void ToyCatPool::OnFoamGone() {
  // Only a bath still running gives the shampoo back.
  if (state == ToyState::Equipped && washingStage == WashingStage::Freeform) poolShampoo->ToggleInteraction(true, true);
  // A fresh copy drops the heaps gathered in the old one, and the slot reset takes their pictures
  // off the skeleton.
  SetUpFoamSkin();
  skeleton->GetSkeleton().SetSkin(skeleton->Data()->FindSkin(POOL_DEFAULT_SKIN_NAME));
  skeleton->GetSkeleton().SetSlotsToSetupPose();
}

// Runs when any tool is let go. The stage is tested only here, so a cat that becomes clean under
// the shower gets the other tools once the shower is released. The amount is clamped to 1, so it
// does reach the limit.
void ToyCatPool::CheckForStateEnd() {
  for (const Ref<PoolToyItem>& tool : poolItems) tool->SetCanBeInteractedWith(true);
  StopLoop(showerSoundSource);
  StopLoop(bubblesSoundSource);
  if (washingStage == WashingStage::DirtWashOff && washingProgress >= 1) {
    washingStage = WashingStage::Freeform;
    EnableRemainingPoolItems();
  }
  if (rippleParticles && rippleParticles->IsPlaying()) rippleParticles->Stop();
}

void ToyCatPool::EnableRemainingPoolItems() {
  ScaleIn(*rug, 0);
  ScaleIn(poolBrush->Object(), TOOL_SCALE_DELAY);
  // The rug grows first and the tools 0.5 s later, so they can be used about 1 s after this call.
  // Brush and shampoo share delay and length, so one callback serves both; it checks the state
  // because the bath may have ended by then.
  ScaleIn(poolShampoo->Object(), TOOL_SCALE_DELAY, [this] {
    if (state != ToyState::Equipped) return;
    poolShampoo->ToggleInteraction(true, true);
    poolBrush->ToggleInteraction(true, true);
  });
}

void ToyCatPool::ScaleIn(GameObject& thing, float delay, std::function<void()> done) {
  // Cancels a ScaleOut still under way, whose end would hide the thing again. The scale is 0
  // before it is switched on, so it does not flash up at full size.
  Tween::CancelAll(thing);
  thing.SetLocalScale(0);
  thing.SetActive(true);
  Tween::Scale(thing, restScales[&thing], TOOL_SCALE_TIME)
      .Ease(EaseType::easeOutBack)
      .Delay(delay)
      .OnComplete(this, [done = std::move(done)] {
        if (done) done();
      });
}

void ToyCatPool::ScaleOut(GameObject& thing, float delay) {
  // Brush, shampoo and rug may never have come out if the bath ended during the first wash.
  if (!thing.IsActiveSelf()) return;
  Tween::CancelAll(thing);
  Tween::Scale(thing, 0, TOOL_SCALE_TIME).Ease(EaseType::easeInBack).Delay(delay).OnComplete(this, [this, &thing] {
    // Hidden before its scale is restored, so the full size is not seen. The callback holds a
    // reference, so the thing must outlive the tween.
    thing.SetActive(false);
    thing.SetLocalScale(restScales[&thing]);
  });
}

void ToyCatPool::OnDoneClick() {
  if (state != ToyState::Equipped || !cat) return;
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->PlayUISound(UISounds::ButtonClick);
  // Unused soap amounts are 0 as well, so usedShower is needed to tell a rinsed cat from one that
  // never got wet.
  const bool rinsed = shampooProgress < RINSED_BELOW && bubblesProgress < RINSED_BELOW;
  const bool shakeOff = rinsed && usedShower;
  if (shakeOff) PlayOnce(CatRoomSounds::CatShakeOffWater);
  cat->OnBathLeave(shakeOff);
  // Blocks a second click while the cat is still shaking itself dry.
  if (doneButton) doneButton->SetInteractable(false);
  // A cat washed and rinsed shakes itself dry first.
  if (shakeOff && washingStage == WashingStage::Freeform) {
    delayedRemove.Stop();
    delayedRemove = StartRoutine(BeginRemoveLater());
  } else {
    BeginRemove();
  }
}

Routine ToyCatPool::BeginRemoveLater() {
  co_await Seconds(SHAKE_OFF_TIME);
  // The handle is emptied first because BeginRemove stops delayedRemove, which at this point is
  // the routine making the call.
  delayedRemove = {};
  BeginRemove();
}

void ToyCatPool::BeginRemove() {
  if (state != ToyState::Equipped || !cat) return;
  delayedRemove.Stop();
  delayedRemove = {};
  if (reduzu) reduzu->ClearDestinationReachedListeners();
  for (const Ref<PoolToyItem>& tool : poolItems) tool->ToggleInteraction(false, true);
  // Left on, it would lie over the tub and catch the next drop of the cat before the tub could.
  washingArea->AreaCollider().SetEnabled(false);
  // Held here so that the farewell below does not depend on the cat member after the base call.
  const Ref<::Cat> leaving = cat;
  CatRoomToy::BeginRemove();

  if (cam) cam->ResetZoom(cameraZoomTime, EaseType::easeOutQuad);
  usedShower = false;
  leaving->OnBathLeave();
  if (doneButton) {
    doneButton->SetInteractable(false);
    doneButtonTween.Cancel();
    doneButtonTween = Tween::Scale(*doneButton, 0, DONE_BUTTON_SCALE_TIME).Ease(EaseType::easeOutExpo);
  }
  StartRoutine(SplashOnJumpOut());

  if (reduzu) {
    const Ref<Rigidbody> body = reduzu->GetRigidbody();
    // A visitor standing still, or one without a body, ends its watching here; one on the move is
    // put back into its walk.
    if (!body || glm::length(body->Velocity()) < VISITOR_STANDS_STILL) {
      reduzu->OnBathingEnd();
    } else {
      reduzu->SetWalkstateFromOutside();
    }
  }

  // The reverse of the way in: the tools shrink at once and the rug follows 0.5 s later.
  ScaleOut(*rug, TOOL_SCALE_DELAY);
  ScaleOut(poolBrush->Object(), 0);
  ScaleOut(poolShampoo->Object(), 0);
  if (bubblesShown) {
    skeleton->State().SetAnimation(BUBBLES_TRACK, bubblesDisappearAnim, false);
    bubblesShown = false;
  }
  if (foamShown) ClearFoam();
  if (rippleParticles && rippleParticles->IsPlaying()) rippleParticles->Stop();
  StopLoop(idleSoundSource);
  StopLoop(showerSoundSource);
  StopLoop(bubblesSoundSource);
}

Routine ToyCatPool::SplashOnJumpOut() {
  // Waits so that the splash comes with the jump rather than with the click.
  co_await Seconds(JUMP_OUT_SPLASH_DELAY);
  if (splashParticles) splashParticles->Play();
  skeleton->State().SetAnimation(TUB_TRACK, jumpAnim, false);
  skeleton->State().AddAnimation(TUB_TRACK, idleAnim, true);
  PlayOnce(CatRoomSounds::BathJumpOut);
}

void ToyCatPool::EndRemove() {
  CatRoomToy::EndRemove();
  // The zoom back began in BeginRemove, but the player may move the camera only from here on.
  if (cam) cam->SetAllowMovement(true);
  OnPoolActivityToggle.Raise(false);
  if (poolUI) poolUI->SetActive(false);
}
