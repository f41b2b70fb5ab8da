/*
 * Makes the seat give under a creature and spring back when it leaves. What the creature does
 * there hangs on whether any painting is unlocked: it admires them for a while, or is sad, and
 * then a tap opens the games.
 */
#include "game/toys/easel/ToyEasel.h"

#include "engine/animation/Tween.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/minigames/list/GamesManager.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ToyEasel)
REGISTER(ToyEaselSeat)

namespace {

// It gives faster than it springs back.
constexpr float SINKING_RATE = 1.5f;
// A finger that lifts this soon after the landing meant something else.
constexpr float EARLIEST_TAP = 0.25f;

}  // namespace

void ToyEasel::Init() {
  UnlockableItem::Init();
  seat->Init();
}

void ToyEaselSeat::EndEquip() {
  ToyBase::EndEquip();
  // Dividing by the rate shortens the time: 0.19 / 1.5 is about 0.13 seconds.
  SpringTo(SEAT_EQUIPPED_SCALE, SEAT_SCALE_ANIM_DURATION / SINKING_RATE);
  animal->SetAnimationSpeed(1);
  isAdmiringDrawings = RoomBase::Instance().IsAnyPaintingUnlocked();
  if (isAdmiringDrawings) {
    animal->PlayRandomAnimation(animal->animList->ScalesReactionEmotions());
    animal->mindBubble->Show(MindBubbleState::AdmiringDrawing);
  } else {
    animal->PlayAnimation(Anims().sad, true);
  }
  animal->PlayAnimation(Anims().sitDirectional.left, true);
}

void ToyEaselSeat::EquipedUpdate() {
  SnapAnimal();
  if (isAdmiringDrawings && equipedTimer >= VIEW_ANIM_TIMER_THRESHOLD) StopAdmiring();
  ToyBase::EquipedUpdate();
}

void ToyEaselSeat::StopAdmiring() {
  isAdmiringDrawings = false;
  animal->PlayAnimation(Anims().neutral, true);
  animal->mindBubble->Hide();
}

void ToyEaselSeat::BeginRemove() {
  StopAdmiring();
  ToyBase::BeginRemove();
  // When the creature jumps off, the seat waits out its squat and rises only as it leaves.
  SpringTo(1, SEAT_SCALE_ANIM_DURATION, jump ? AnimalBehaviour::SQUAT_DURATION : 0);
}

void ToyEaselSeat::TryForceRemove() {
  StopAdmiring();
  SpringTo(1, SEAT_SCALE_ANIM_DURATION);
  EndRemove();
}

void ToyEaselSeat::SpringTo(float height, float time, float delay) {
  // An earlier spring may still be running, and both would set the same scale.
  Tween::CancelAll(this);
  Tween::ScaleY(this, height, time).Ease(EaseType::easeOutQuad).Delay(delay);
}

// A tap on the creature counts too, though that hides the touch area.
void ToyEaselSeat::CheckForTouchEnd() {
  if (!TouchConcluded()) return;
  // A touch that strayed gets the base class's ending alone, so it cannot open the games.
  TouchStrayed() ? ToyBase::OnTouchEnd() : OnTouchEnd();
}

void ToyEaselSeat::OnTouchEnd() {
  ToyBase::OnTouchEnd();
  RoomBase& room = RoomBase::Instance();
  if (!IsEquipped() || equipedTimer <= EARLIEST_TAP || room.IsAnyPaintingUnlocked()) return;
  GamesManager& games = room.GamesManager();
  // Without a drawing game in the list, the games are shown with none picked out.
  games.GetListGame(GamesList::Drawing) ? games.ShowGames(GamesList::Drawing) : games.ShowGames();
}
