/*
 * Runs the shell from closed to sold, and passes touches and creatures on to the ordinary bed only
 * once the egg is bought. The stage is not saved itself: Init works it out from the opened flag
 * and the mermaid's record. Opening ends when the price tag has grown, and only then can a tap
 * buy. Buying makes the shell a bed at once, while a routine hops the egg to its place and puts
 * the baby there.
 */
#include "game/creatures/beds/MermaidBed.h"

#include "engine/animation/Tween.h"
#include "engine/physics/3d/Collider.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/text/WorldText.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/input/InputManager.h"
#include "game/core/visuals/ScaleByZ.h"
#include "game/creatures/animation/SpineObjectOptimiser.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "game/rooms/shop/AnimalSpawnData.h"

REGISTER(MermaidBed)

using enum EaseType;

namespace {

constexpr const char* PILLOW_SLOT_AND_ATTACHMENT = "pillow";
constexpr float BED_HINT_ANIM_LENGTH = 0.15f;

constexpr float PRICE_TAG_SCALE = 1.7f;
constexpr float PRICE_TAG_PULSATE_SCALE = 1.95f;
constexpr float PRICE_TAG_DELAY = 0.8f;
constexpr float PRICE_TAG_GROW_TIME = 0.8f;
constexpr float PRICE_TAG_PULSE_TIME = 0.3f;
constexpr float PRICE_TAG_SHRINK_TIME = 0.4f;

constexpr int HOP_COUNT = 3;
constexpr float HOP_TIME = 1;
constexpr float HOP_PULL = 4;  // The height of a hop's control points.
constexpr float HOP_TILT = 20;
constexpr float AIRBORNE_SHADOW_ALPHA = 0.15f;
constexpr float CAMERA_TRIP_TIME = 4;

// While the egg is on its way there is nothing to do but watch.
void SetControlsShown(RoomBase& room, bool shown) {
  RoomUIManager& ui = room.UIManager();
  shown ? ui.InteractableItemsManager().TryShowAll() : ui.InteractableItemsManager().HideAll();
  ui.ToggleAllButtons(shown);
  ui.ToggleTopBars(shown);
  // Held creatures are let go before input is switched off, so no drag is left open during the
  // trip.
  if (!shown) InputManager::Instance().DropAllDraggingAnimals();
  InputManager::Instance().SetEnabled(shown);
}

// To the view that any new egg is shown by. The camera's time is that for the room's whole width, and this trip has to
// keep pace with the egg.
void FollowEgg(RoomBase& room, float x) {
  // The widening has to come before the clamp and the width below, which go by the room's edges.
  if (x < room.RoomEdgeLeft() || x > room.RoomEdgeRight()) room.ExtendRoomWidth(x);
  CameraMovement& camera = room.CameraMovement();
  const float target = camera.ClampX(room.ViewOfEgg(x, x));
  // At least 1, so that a camera already at its target does not cause a division by zero.
  const float way = std::max(std::abs(target - camera.PositionX()), 1.f);
  const float width = room.RoomEdgeRight() - room.RoomEdgeLeft();
  const auto hold = [target, x] { RoomBase::Instance().HoldEggView(target, x); };
  // With a room 40 wide and 10 to go, the time passed is 4 * 40 / 10 = 16 seconds for the whole
  // width, so this quarter takes 4. The hops take 3 in all.
  camera.MoveCameraTo(target, CAMERA_TRIP_TIME * width / way,
                      {.ease = easeInOutSine, .owner = camera, .onComplete = hold});
}

}  // namespace

bool MermaidBed::IsBedOpened() { return PlayerDataManager::Instance().IsMermaidBedOpened(); }

bool MermaidBed::IsMermaidUnlocked() const {
  return AnimalDataManager::Instance().AnimalExists(mermaidSpawnData->AnimalType());
}

void MermaidBed::Init() {
  eggSprite->SetSprite(mermaidSpawnData->Egg());
  priceText->SetText(std::to_string(mermaidSpawnData->Price()));
  // The mermaid's record outranks the opened flag. A shell that was left while opening has the
  // flag but no record, and comes back with its egg and full-sized price tag.
  if (IsMermaidUnlocked()) {
    EnableBedBehaviour();
    state = ShellBedStates::Opened;
  } else if (IsBedOpened()) {
    egg->SetActive(true);
    priceTag->SetActive(true);
    priceTag->SetLocalScale(PRICE_TAG_SCALE);
    state = ShellBedStates::OpenedWithEgg;
  }
  bedSpine->Play(state == ShellBedStates::Closed ? idleClosed : idleOpened, true);
  BedBehaviour::Init();
}

void MermaidBed::SetState(ShellBedStates newState) {
  state = newState;
  TryEnableHoverFeedback();
}

void MermaidBed::TryEnableHoverFeedback() {
  // While the shell opens or shows its egg it does not react to a hover, nor does a bed with a
  // sleeper.
  hoverFeedback->SetCanHover(state == ShellBedStates::Closed || (IsOpenedAndEggUnlocked() && IsBedEmpty()));
}

void MermaidBed::TryInitBedWithAnimal() {
  if (IsOpenedAndEggUnlocked()) BedBehaviour::TryInitBedWithAnimal();
}

void MermaidBed::BeginEquip(AnimalBehaviour& animal, bool equipLoad) {
  // A creature that comes to a closed shell only opens it: the state is then Opening, so the next
  // test fails and the creature is not taken in.
  if (state == ShellBedStates::Closed) BeginOpeningSequence();
  if (IsOpenedAndEggUnlocked()) BedBehaviour::BeginEquip(animal, equipLoad);
}

void MermaidBed::OnTouch(const SharedTouch& touch) {
  UnlockableItem::OnTouch(touch);
  ResumeHook(FrameHook::Update);
  if (IsOpenedAndEggUnlocked()) BedBehaviour::OnTouch(touch);
}

void MermaidBed::OnTouchEnd() {
  BedBehaviour::OnTouchEnd();
  // Opening moves the state on to Opening, not OpenedWithEgg, so one tap cannot both open the
  // shell and buy the egg.
  if (state == ShellBedStates::Closed) BeginOpeningSequence();
  if (state == ShellBedStates::OpenedWithEgg) TryBuyEgg();
}

void MermaidBed::BeginOpeningSequence() {
  PlayerDataManager::Instance().SetIsMermaidBedOpened(true);
  SetState(ShellBedStates::Opening);
  bedSpine->Play(openShell);
  // Queued behind the opening on the same track, so the open idle follows without a timer.
  bedSpine->State().AddAnimation(0, idleOpened, true);
  egg->SetActive(true);
  PlaySoundAt(*this, SecondRoomToysSounds::MermaidBedOpen);
  PlaySoundOfKind(UISounds::ButtonClick);

  priceTag->SetActive(true);
  priceTag->SetLocalScale(0);
  // The egg can be bought 0.8 + 0.8 = 1.6 seconds after the tap, since the state changes only when
  // this tween completes. TryBuyEgg, which cancels the tag's tweens, is not reached before that.
  Tween::Scale(priceTag, PRICE_TAG_SCALE, PRICE_TAG_GROW_TIME)
      .Delay(PRICE_TAG_DELAY)
      .Ease(easeOutBounce)
      .OnStart(this, [] { PlaySoundOfKind(InteractionSounds::GiftAppear); })
      .OnComplete(this, [this] { SetState(ShellBedStates::OpenedWithEgg); });
}

void MermaidBed::TryBuyEgg() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  CoinsBar& coinsBar = RoomBase::Instance().UIManager().CoinsBar();
  Tween::CancelAll(priceTag);
  // The second test keeps a mermaid who already has a record from being paid for again.
  if (player.Coins() < mermaidSpawnData->Price() || IsMermaidUnlocked()) {
    // A cancelled pulse may have stopped halfway, so the tag goes back to its resting size before
    // the next one.
    priceTag->SetLocalScale(PRICE_TAG_SCALE);
    Tween::Scale(priceTag, PRICE_TAG_PULSATE_SCALE, PRICE_TAG_PULSE_TIME).PingPong(2);
    coinsBar.CoinsNotEnough();
    PlaySoundOfKind(UISounds::NotEnough);
    return;
  }
  player.AddCoins(-mermaidSpawnData->Price());
  coinsBar.UpdateCoinsText();
  PlaySoundOfKind(UISounds::Buy);
  Tween::Scale(priceTag, 0.f, PRICE_TAG_SHRINK_TIME).Ease(easeInQuad).OnComplete(this, [this] {
    priceTag->SetActive(false);
  });
  StartRoutine(UnlockMermaidEgg());
  EnableBedBehaviour();
  // Set now and not when the egg lands, so that no later tap can reach TryBuyEgg.
  SetState(ShellBedStates::Opened);
}

void MermaidBed::EnableBedBehaviour() {
  selfEquipCollider->SetEnabled(true);
  bedSpine->GetSkeleton().ShowPicture(PILLOW_SLOT_AND_ATTACHMENT, PILLOW_SLOT_AND_ATTACHMENT);
}

// The record comes first, so the egg is the child's even if the game ends while it hops.
Routine MermaidBed::UnlockMermaidEgg() {
  RoomBase& room = RoomBase::Instance();
  // Read once, before the record is added: the camera, the last hop, the baby and the stars all
  // have to agree on this spot.
  const Vec3 spawnedEggPosition = room.AnimalsManager().GetEggSpawnPosition();
  const AnimalData record = AnimalsManager::AddNextEggRecord(mermaidSpawnData->AnimalType());
  // Measured while the controls that come back once it has landed are still there.
  FollowEgg(room, spawnedEggPosition.x);
  SetControlsShown(room, false);
  room.SpawnStarParticles(egg->Position());

  co_await BounceEgg(spawnedEggPosition);

  // The egg goes and the baby comes at the same spot with no wait between, so the one seems to
  // turn into the other.
  egg->SetActive(false);
  room.AnimalsManager().InstantiateBabyAnimal(record, spawnedEggPosition, 1);
  room.ExtendRoom(true);
  SetControlsShown(room, true);
  room.HideNotifications();
  room.SpawnStarParticles(spawnedEggPosition);
}

Routine MermaidBed::BounceEgg(Vec3 spawnedEggPosition) {
  // The egg leaves the bed, whose own changes of scale would otherwise carry it along on its way.
  egg->SetParent(RoomBase::Instance().GameParent());
  // Out of the shell, it shrinks with depth as the egg that it becomes does.
  egg->GetComponent<ScaleByZ>()->ignoreScaleByZ = false;
  const Vec3 origin = egg->Position();
  const Vec3 stride = (spawnedEggPosition - origin) / static_cast<float>(HOP_COUNT);
  eggShadow->SetColor(eggShadowColor);
  for (int hop = 1; hop <= HOP_COUNT; ++hop) {
    // Every hop ends on the floor, and before the toys on the way.
    const Vec3 start = egg->Position();
    // Counted from the origin and not from the last landing. From x 0 to 9 the stride is 3, and
    // the hops end at 3, 6 and 9. The depth is the final one from the first hop on.
    const Vec3 end = RoomBase::FloorPoint(origin.x + stride.x * static_cast<float>(hop), spawnedEggPosition.z);
    // The height is measured from where the egg lay in the shell, so later hops, which start on
    // the floor, reach for the same height as the first.
    const auto control = [&](float share) { return Vec3(start.x + stride.x * share, origin.y + HOP_PULL, end.z); };
    const Bezier path{.start = start, .startControl = control(1 / 4.f), .endControl = control(2 / 3.f), .end = end};

    PlaySoundOfKind(MainRoomToysSounds::TrampolineHit);
    // Squash and tilt go to the sprite while the path moves the egg, whose own scale is left to
    // ScaleByZ.
    Tween::Scale(eggSprite, bouncingEggScale, HOP_TIME / 3).Ease(easeOutBounce).PingPong(1);
    Tween::RotateLocal(eggSprite, HOP_TILT, HOP_TIME / 3).PingPong(1);
    // Half a hop each way: the shadow is faintest in mid-air and back in full at the landing.
    Tween::Alpha(eggShadow, AIRBORNE_SHADOW_ALPHA, HOP_TIME / 2).PingPong(1);
    // The next hop reads its start from the egg's position, so this one has to be over first.
    co_await Tween::MoveAlong(egg, path, HOP_TIME).Ease(easeInSine).Finished();
  }
}

void MermaidBed::PlayHintAnimation() {
  // A hint that interrupts another starts again from full size, so the scales cannot add up.
  Tween::CancelAll(this);
  Object().SetLocalScale(1);
  Tween::Scale(this, bedHintScale, BED_HINT_ANIM_LENGTH).Ease(easeInOutSine).PingPong(2);
}
