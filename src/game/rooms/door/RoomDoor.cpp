/*
 * Takes the door from Locked through Unlocking and UnlockedClosed to Opening and Open, and sends
 * the player to the room behind it. Init picks the state up from the saved data.
 * StartUnlockSequence unlocks it, and a tap or a creature that has got in ends in GoThrough, which
 * opens the door if need be and asks for the next scene. The two states in between live only in
 * doorState, while the saved state moves on at once. While locked, the door answers a tap with a
 * rattle and shows its hint from time to time.
 */
#include "game/rooms/door/RoomDoor.h"

#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/analytics/tracking/TrackingManager.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/scenes/SecondRoom.h"
#include "game/rooms/shop/ShopController.h"

REGISTER(RoomDoor)

namespace {

constexpr float HINT_ICON_SIZE = 40;
constexpr float HINT_TIME = 4;
// How far a thought's cloud swells to the right of its origin.
constexpr float THOUGHT_REACH = 1.3f;
constexpr float STOPPED_HINT_DELAY = 25;
constexpr float BADGE_KEY_OFFSET = -15;
constexpr float BADGE_TIME = 3;
constexpr float SHOP_OPEN_DELAY = 0.4f;
constexpr float SHOP_HINT_DELAY = 0.5f;

constexpr float KEY_STEP_TIME = 1;
constexpr float KEY_BOB_HEIGHT = 0.5f;
constexpr float KEY_SWELL = 0.15f;
constexpr float KEY_LEAVE_TIME = 0.6f;
constexpr float COINS_BAR_CLEARANCE = 2;
// The first adult brings these, before any level of the jumper.
constexpr int FIRST_TOYS = 2;

constexpr float IDLE_VOLUME = 0.75f;
constexpr float CREAK_START = 0.25f;

}  // namespace

void RoomDoor::Init() {
  CustomizableToySkinBase::Init();
  SetNewHintDelay();
  doorState = PlayerDataManager::Instance().KitchenDoorState();
  if (doorState == RoomDoorState::Open) {
    skeleton->State().SetAnimation(0, idleOpened, true);
  } else if (doorState == RoomDoorState::UnlockedClosed) {
    skeleton->State().SetAnimation(0, idleUnlocked, true);
    SoundController::Instance().PlayMainRoomToySound(MainRoomToysSounds::RoomDoorIdleUnlocked,
                                                     {.volume = IDLE_VOLUME,
                                                      .positionX = Object().Position().x,
                                                      .isLooping = true,
                                                      .ignoreSceneTransitionMuting = true});
  } else if (doorState == RoomDoorState::Locked) {
    // UnlockDoor allows hovering again.
    hoverFeedback->SetCanHover(false);
    skeleton->State().SetAnimation(0, idleLocked, true);
  }
}

Collider2D& RoomDoor::TouchCollider() const { return *touchCollider; }

void RoomDoor::SetBackgroundImage(const Asset<Sprite>& view) { doorBackroundImage->SetSprite(view); }

void RoomDoor::OnUpdate() {
  UpdateToy();
  // The timer stands still while the bubble shows, so the delay counts only the time without one.
  if (doorState == RoomDoorState::Locked && !mindBubble->IsShowing()) UpdateHint();
}

void RoomDoor::UpdateHint() {
  if (hintTimer >= hintDelay) {
    hintTimer = 0;
    ShowHint();
    SetNewHintDelay();
  }
  hintTimer += Time::Delta();
}

// A locked door ends the room on the right. Where the view's edge would cut the thought of its key in half, it opens
// to the door's left; where it would lie wholly out of sight, it stays there, rather than peep in at the edge.
void RoomDoor::ShowHint() {
  if (mindBubble->IsShowing()) return;
  mindBubble->ShowCustomIcon(keySprite, HINT_ICON_SIZE, HINT_TIME);
  const Camera& camera = RoomBase::Instance().GameCamera();
  const Vec3 origin = mindBubble->Object().Position();
  const bool seen = camera.WorldToViewport(origin).x < 1;
  const bool cut = camera.WorldToViewport(origin + Vec3(THOUGHT_REACH, 0, 0)).x > 1;
  // In a view 13 units wide the reach is 0.1 of the width. An origin at 0.95 ends at 1.05 and
  // turns left; one at 0.85 ends at 0.95 and one at 1.02 is out of sight, so neither turns.
  if (seen && cut) mindBubble->OpenLeftwards();
}

void RoomDoor::StopHint() {
  mindBubble->Hide();
  // Only the delay changes, and the timer keeps what it has counted: if that is 3 seconds, the
  // next hint is 22 seconds of counting away.
  hintDelay = STOPPED_HINT_DELAY;
}

void RoomDoor::SetNewHintDelay() { hintDelay = Random::Range(HINT_SHOW_DELAY_MIN, HINT_SHOW_DELAY_MAX); }

void RoomDoor::OnTouch(const SharedTouch& touch) {
  Touchable::OnTouch(touch);
  hoverFeedback->HoverWhileTouched(touch);
}

void RoomDoor::OnTouchEnd() {
  Touchable::OnTouchEnd();
  if (doorState == RoomDoorState::Locked) return Rattle();
  // A tap takes no creature along, so the mark that an earlier passage may have left is cleared.
  if (doorState == RoomDoorState::Open) TempDataManager::Instance().UsedAnimalToMoveBetweenRooms = false;
  GoThrough();
}

void RoomDoor::Rattle() {
  // Taps during a rattle are dropped, so neither the sound nor the animation starts over.
  if (!TrackEntry::IsDone(lockedInteractionEntry)) return;
  PlaySoundAt(*this, MainRoomToysSounds::RoomDoorLocked);
  lockedInteractionEntry = skeleton->State().SetAnimation(0, lockedInteractAnim, false);
  skeleton->State().AddAnimation(0, idleLocked, true, lockedInteractAnim.Duration());

  const bool hasKey = AnimalDataManager::Instance().AnimalExists(SecondRoom::UNLOCKING_ANIMAL, AnimalLifeTypes::Adult);
  // The way to the shop is shown only to a player without the grown creature that unlocks the
  // door, and not again while the key badge is still up.
  if (notification && !hasKey &&
      (notification->State() != NotificationState::Enabled || notification->Type() != ButtonNotificationType::Key)) {
    notification->Show(ButtonNotificationType::Key, keySprite, BADGE_KEY_OFFSET);
    notification->SetEnabledTime(BADGE_TIME);
    // A routine left from an earlier tap would open the shop a second time.
    shopHintRoutine.Stop();
    shopHintRoutine = StartRoutine(ShowKeyHintInShop());
  }
  ShowHint();
}

Routine RoomDoor::ShowKeyHintInShop() {
  co_await Seconds(SHOP_OPEN_DELAY);
  // Raises the button's own event, so the shop opens just as it does on a press. The key hint
  // follows half a second later, 0.9 seconds after the tap.
  RoomBase::Instance().UIManager().OnShopButtonClick().Raise();
  co_await Seconds(SHOP_HINT_DELAY);
  RoomBase::Instance().ShopController().TryShowKeyHint(SecondRoom::UNLOCKING_ANIMAL);
}

void RoomDoor::StartUnlockSequence(std::function<void()> onComplete) {
  // UnlockDoor changes the state before it returns, so a second call ends here. Its `onComplete`
  // is then never run, and a caller must not wait for it.
  if (doorState != RoomDoorState::Locked) return;
  UnlockDoor();
  StartRoutine(PlayUnlockSequence(std::move(onComplete)));
}

void RoomDoor::UnlockDoor() {
  if (notification) notification->Hide();
  PlaySoundAt(*this, MainRoomToysSounds::RoomDoorUnlock);
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The saved state skips Unlocking, for which Init has no branch. A door that is loaded again
  // during the animation comes up as unlocked.
  player.SetKitchenDoorState(RoomDoorState::UnlockedClosed);
  doorState = RoomDoorState::Unlocking;
  hoverFeedback->SetCanHover(true);
  PlayThenLoop(unlockAnim, idleUnlocked);

  RoomBase& room = RoomBase::Instance();
  if (IsUnderCoinsBar()) room.UIManager().TopUIBar().SetActive(false);
  // Until this runs the state is Unlocking, in which taps and creatures are turned away. The bar
  // is switched on again whether or not it was hidden above.
  Tween::Wait(this, unlockAnim.Duration()).OnComplete(this, [this] {
    doorState = RoomDoorState::UnlockedClosed;
    RoomBase::Instance().UIManager().TopUIBar().SetActive(true);
  });
  TrackingManager::Instance().TrackKitchenDoorUnlockStats(room.AnimalsManager().SpawnedAnimalCount(),
                                                          player.MinigameLevel() + FIRST_TOYS);
}

bool RoomDoor::IsUnderCoinsBar() const {
  const Vec2 barPixel = RoomBase::Instance().UIManager().CoinsBar().Object().Position();
  // The bar's position is in screen pixels and the door's in the world, so the bar's is converted
  // first. With the bar at x 6, a door at 7.5 is under it and one at 8 is not.
  return std::abs(MainCam().ScreenToWorld(barPixel).x - Object().Position().x) < COINS_BAR_CLEARANCE;
}

Routine RoomDoor::PlayUnlockSequence(std::function<void()> onComplete) {
  // Both are read before the key is shrunk to nothing, as the later tweens start from them.
  const Vec3 originalKeyScale = keyPopup->LocalScale();
  const float originalKeyY = keyPopup->Position().y;
  keyPopup->SetLocalScale(0);
  keyPopup->SetActive(true);
  Tween::Scale(keyPopup, originalKeyScale, KEY_STEP_TIME).Ease(EaseType::easeOutBack);
  Instantiate(keyEffect, {.parent = Object(), .position = keyPopup->Position()});
  co_await Seconds(KEY_STEP_TIME);

  Tween::MoveY(keyPopup, originalKeyY + KEY_BOB_HEIGHT, KEY_STEP_TIME).Ease(EaseType::easeInOutSine).PingPong();
  Tween::Scale(keyPopup, originalKeyScale + KEY_SWELL, 2 * KEY_STEP_TIME).PingPong();
  SoundController::Instance().PlayMainRoomToySound(MainRoomToysSounds::ToySwingRight, {.volume = 2});
  co_await Seconds(KEY_STEP_TIME);

  // The bob and the swell go back and forth without an end of their own, and the swell would work
  // against the shrinking. `onComplete` runs two seconds after the start, with the key still 0.6
  // seconds from gone.
  Tween::CancelAll(keyPopup);
  Tween::Scale(keyPopup, 0, KEY_LEAVE_TIME).Ease(EaseType::easeInBack);
  if (onComplete) onComplete();
}

bool RoomDoor::EquipToy(AnimalBehaviour& candidate, bool selfEquipped) {
  // Refuses a creature while the lock or the door is still moving, as GoThrough would do nothing
  // in those states and leave it standing there.
  const bool isUnlocked = doorState == RoomDoorState::Open || doorState == RoomDoorState::UnlockedClosed;
  return isUnlocked && CustomizableToySkinBase::EquipToy(candidate, selfEquipped);
}

void RoomDoor::BeginEquip(AnimalBehaviour& obj) {
  touchCollider->SetEnabled(false);
  CustomizableToySkinBase::BeginEquip(obj);
}

void RoomDoor::EndEquip() {
  CustomizableToySkinBase::EndEquip();
  GoThrough();
  TempDataManager& session = TempDataManager::Instance();
  // Set on each passage, so an old mark does not last. Without a creature the flag becomes false,
  // and the type chosen earlier stays but goes unmarked.
  session.UsedAnimalToMoveBetweenRooms = static_cast<bool>(animal);
  if (animal) session.SelectedAnimalForMovingBetweenRooms = animal->AnimalType();
}

void RoomDoor::GoThrough() {
  // Unlocking and Opening match neither test, so a tap during those animations has no effect and
  // the scene is not asked for twice.
  if (doorState == RoomDoorState::Open) TryGoToNextScene();
  if (doorState == RoomDoorState::UnlockedClosed) OpenDoor();
}

// The room is left at once: the door swings while the loading screen closes.
void RoomDoor::OpenDoor() {
  doorState = RoomDoorState::Opening;
  PlayThenLoop(openAnim, idleOpened);
  Tween::Wait(this, openAnim.Duration()).OnComplete(this, [this] { doorState = RoomDoorState::Open; });
  // There may be no source to adjust. The sound is entered a quarter of a second in.
  if (const Ref<AudioSource> creak = PlaySoundAt(*this, MainRoomToysSounds::RockingHorseForth)) {
    creak->SetPlaybackTime(CREAK_START);
  }
  TryGoToNextScene();
  // Saved without waiting for the animation, which the change of scene may cut short. The next
  // Init then finds Open and shows the opened loop.
  PlayerDataManager::Instance().SetKitchenDoorState(RoomDoorState::Open);
}

void RoomDoor::TryGoToNextScene() const {
  // Second is entered by its kitchen, and every other room by its Room area: Main gives {Main,
  // Room}.
  RoomBase::Instance().ToRoomScene({leadsToRoom, leadsToRoom == RoomID::Second ? RoomAreas::Kitchen : RoomAreas::Room});
}

void RoomDoor::PlayThenLoop(const AnimationRef& once, const AnimationRef& loop) {
  skeleton->State().SetAnimation(0, once, false);
  // Queued on the same track, so the loop takes over when the single run ends.
  skeleton->State().AddAnimation(0, loop, true);
}
