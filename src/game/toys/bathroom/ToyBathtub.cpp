/*
 * Runs a bath that grows wilder with each touch, by layering shower and foam animations on
 * separate skeleton tracks over the idle one. The first touch of a visit starts the wash; later
 * ones add layers until the foam runs over. `clickCounter` and `showerIntensity` choose the next
 * layer, and EndRemove sets them back for the next visit. StopWashing winds the effects down on
 * both ways out, called by BeginRemove or by TryForceRemove.
 */
#include "game/toys/bathroom/ToyBathtub.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/visuals/ParticlesController.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ToyBathtub)

namespace {

constexpr float DISEMBARK_Z = -3;
constexpr int DEFAULT_TRACK = 0;
constexpr int SHOWER_TRACK_START = 1;  // The drips share it with the first level.
constexpr int FOAM_TRACK_START = 4;
// Tracks 1 to 3 belong to the shower, which gives three levels; foam from track 4 on cannot
// displace them.
constexpr int SHOWER_LEVELS = FOAM_TRACK_START - SHOWER_TRACK_START;
// From this touch on the foam runs over.
constexpr int MAX_CLICK_COUNT = 6;

constexpr float FOG_TIME = 6;
constexpr float DRIP_DELAY = 3;
constexpr float SHOWER_VOLUME = 0.4f;
constexpr float SHOWER_VOLUME_STEP = 0.3f;
constexpr float FOAM_START_VOLUME = 0.3f;
constexpr float FOAM_FADE_TIME = 2;
constexpr Vec3 CLOTHES_OFFSET{0, 1, 0};
constexpr Vec3 FACE_OFFSET{0, 1.25f, 0};

}  // namespace

void ToyBathtub::OnLoaded() {
  // IncreaseWashingIntensity uses indexes up to 5, and so needs at least six foam layers.
  if (idleDropAnims.empty() || foamAnims.size() < MAX_CLICK_COUNT) throw BadContent("too few drips or foam layers");
  if (activeAnims.size() != SHOWER_LEVELS || showerParticles.size() != SHOWER_LEVELS) {
    throw BadContent("activeAnims and showerParticles need one entry for each level of the shower");
  }
}

void ToyBathtub::Init() {
  SpineToyBase::Init();
  skeletonAnimation->Play(idleAnim, true, DEFAULT_TRACK)->SetMixDuration(0);
  PlayRandomShowerIdleAnim();
}

void ToyBathtub::BeginEquip(AnimalBehaviour& obj) {
  hidClothes = obj.HideAllClothes(true);
  if (hidClothes) PlayClothesParticles();
  SpineToyBase::BeginEquip(obj);
  // Drips still due from the last bath would otherwise start on track 1 and replace the shower's
  // first level.
  CancelAllCalls();
}

void ToyBathtub::EndEquip() {
  PlaySoundAt(*this, SecondRoomToysSounds::BathSplashIn);
  bubbleParticles->Play();
  PlayWaterSplashParticles();
  SpineToyBase::EndEquip();
  animal->SetAnimationSpeed(1);
}

void ToyBathtub::OnTouch(const SharedTouch& touch) {
  equipedTimer = 0;
  SpineToyBase::OnTouch(touch);
  if (!IsEquipped()) return;
  if (std::exchange(firstTouch, false)) StartWashing();
  // The counter goes up only afterwards, so the first touch works with 1 and the sixth, with 6, is
  // the first to overflow.
  IncreaseWashingIntensity();
  ++clickCounter;
}

void ToyBathtub::StartWashing() {
  if (!PlayerDataManager::Instance().GetAnimalFacePaint(animal->AnimalType()).empty()) {
    animal->RemoveAllMakeup();
    makeupRemovalParticles->Object().SetPosition(animal->Object().Position() + FACE_OFFSET);
    makeupRemovalParticles->Play();
  }
  SetFog(1, FOG_TIME);
  animal->PlayAnimation(Anims().wash, true);
  clickCounter = 1;
  showerSource.Play(*this, SecondRoomToysSounds::BathShower, {.volume = SHOWER_VOLUME});
  washingSource.Play(*this, SecondRoomToysSounds::BathSplashes);
}

void ToyBathtub::IncreaseWashingIntensity() {
  if (clickCounter >= MAX_CLICK_COUNT) return Overflow();
  // Touches 1, 3 and 5 raise the shower, which uses up exactly its three levels.
  if (clickCounter % 2 == 1) TurnShowerUp();
  // Each layer has its own track, so the earlier heaps go on looping beneath it.
  skeletonAnimation->Play(foamAnims[clickCounter], true, FOAM_TRACK_START + clickCounter);
}

void ToyBathtub::TurnShowerUp() {
  // The first touch thus takes the volume from 0.4 to 0.7 at once, and the third to 1.0.
  if (const Ref<AudioSource> shower = showerSource.Source()) shower->SetVolume(shower->Volume() + SHOWER_VOLUME_STEP);
  skeletonAnimation->Play(activeAnims[showerIntensity], true, SHOWER_TRACK_START + showerIntensity);
  showerParticles[showerIntensity]->Play();
  ++showerIntensity;
  bubbleParticles->rate = static_cast<float>(showerIntensity);
}

void ToyBathtub::Overflow() {
  for (const Ref<ParticleSystem>& foam : foamParticles) foam->Play();
  // While the foam can be heard, more touches only replay the particles.
  if (foamSource.Source()) return;
  foamSource.Play(*this, SecondRoomToysSounds::BathBubbles, {.volume = FOAM_START_VOLUME});
  foamSwell = Tween::Value(this, FOAM_START_VOLUME, 1, FOAM_FADE_TIME).OnUpdate(this, [this](float volume) {
    // The sound may have ended before the swell does, and a general fade-out must not be undone by
    // it.
    if (foamSource.Source() && !SoundController::Instance().IsFadingOut()) foamSource.Source()->SetVolume(volume);
  });
}

void ToyBathtub::BeginRemove() {
  PlayWaterSplashParticles();
  SetLandingPoint(SnapPoint().Position().x, DISEMBARK_Z);
  StopWashing();
  SpineToyBase::BeginRemove();
  PlaySoundAt(*this, SecondRoomToysSounds::BathSplashOut);
}

void ToyBathtub::StopWashing() {
  SetFog(0, FOG_TIME);
  bubbleParticles->Stop();
  showerSource.Stop();
  washingSource.Stop();
  // Cancelled before the fade-out, or the swell could go on raising the volume against it.
  foamSwell.Cancel();
  foamSource.Stop(FOAM_FADE_TIME);

  AnimationState& tracks = skeletonAnimation->State();
  for (int level = 0; level < SHOWER_LEVELS; ++level) {
    tracks.SetEmptyAnimation(SHOWER_TRACK_START + level, 0);
    showerParticles[level]->Stop();
  }
  // Each heap bursts at the end of its own loop, so they go one by one.
  for (int layer = 0; layer < std::ssize(foamAnims); ++layer) tracks.AddEmptyAnimation(FOAM_TRACK_START + layer, 0);
  CallAfter(DRIP_DELAY, &ToyBathtub::PlayRandomShowerIdleAnim);
}

void ToyBathtub::EndRemove() {
  animal->ShowAllHiddenClothes(true);
  if (hidClothes) PlayClothesParticles();
  SpineToyBase::EndRemove();
  // With `showerIntensity` left at 3, the next bath would read past the end of `activeAnims`.
  firstTouch = true;
  clickCounter = showerIntensity = 0;
  bubbleParticles->rate = 0;
  for (const Ref<ParticleSystem>& foam : foamParticles) foam->Stop();
}

void ToyBathtub::TryForceRemove() {
  // This way out skips BeginRemove, which otherwise stops the washing.
  StopWashing();
  EndRemove();
}

void ToyBathtub::SetFog(float targetAlpha, float time) {
  if (!windowFog) return;
  // A creature may leave before the fog has finished rising; the old fade must not pull against
  // the new one.
  Tween::CancelAll(windowFog);
  Tween::Alpha(windowFog, targetAlpha, time).Ease(EaseType::easeInOutSine);
}

void ToyBathtub::PlayRandomShowerIdleAnim() {
  skeletonAnimation->Play(Random::Pick(idleDropAnims), true, SHOWER_TRACK_START);
}

void ToyBathtub::PlayClothesParticles() {
  clothesBodyParticles->Object().SetPosition(animal->Object().Position() + CLOTHES_OFFSET);
  clothesBodyParticles->Play();
}

void ToyBathtub::PlayWaterSplashParticles() {
  for (const Ref<ParticleSystem>& splash : splashParticles) splash->Play();
}
