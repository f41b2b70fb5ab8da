/*
 * Runs a birthday from the first confetti to the fading of the picnic rug. TryStartCelebration
 * places the party and sets off the effects, while the main creature is sent for with the core
 * sequence, which steps through candles, cake and closing dances. Guests run a routine of their
 * own and follow along by watching birthdayState and isInProgress, so the order in which these
 * change is what keeps everyone in step. The balloons, the rug and most sounds take their place
 * from eventPositionX.
 */
#include "game/progression/celebrations/birthday/BirthdayController.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/progression/celebrations/birthday/BirthdayCake.h"
#include "game/progression/celebrations/effects/CelebrationParticlesController.h"
#include "game/progression/celebrations/effects/CelebrationSoundsController.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(BirthdayBalloonGroupManager)
REGISTER(BirthdayController)

namespace {

constexpr float CELEBRATE_ANIM_DURATION = 4.3f;
constexpr float PICNIC_RUG_MOVE_DURATION = 0.85f;
constexpr float PICNIC_RUG_SLIDE = -1;
constexpr float PICNIC_GROUND_OFFSET_Y = 3.75f;
constexpr float CAKE_HEIGHT = -1.1605415f;
constexpr float CAKE_HEIGHT_PICNIC = -0.7350097f;

// Gives the new age.
int AddYear(AnimalTypes kind) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  int age = player.GetAnimalAge(kind);
  // The stored age can reach one above MAXIMUM_AGE and then stays. Were the maximum 5, an age of 5
  // would become 6, and 6 would remain 6.
  if (age <= AnimalBehaviour::MAXIMUM_AGE) ++age;
  player.SetAnimalAge(kind, age);
  return age;
}

}  // namespace

void BirthdayController::OnLoaded() {
  CelebrationSequenceBase::OnLoaded();
  const auto has = [this](CelebrationTypes type) {
    return std::ranges::count(formations, type, &AnimalsFormation::Type);
  };
  // PlaceByGarden turns a picnic into a BirthdayParty held at the fallback point while the garden
  // is shut, so both must be there before any picnic can be offered.
  if (has(CelebrationTypes::PicnicParty) && !(picnicFallbackPoint && has(CelebrationTypes::BirthdayParty)))
    throw BadContent("a picnic needs a 'picnicFallbackPoint' and a BirthdayParty formation to fall back on");
}

void BirthdayController::Initialize() {
  CelebrationSequenceBase::Initialize();
  cake->Initialize();
}

bool BirthdayController::IsGardenAreaUnlocked() const {
  // Without a picnic point the garden counts as shut, which also keeps PlaceByGarden from reading
  // the missing point.
  return picnicPartyPoint && CelebrationSequenceBase::IsGardenAreaUnlocked();
}

bool BirthdayController::TryStartCelebration(AnimalBehaviour& star, CelebrationTypes celebrationType) {
  // A refusal by the base leaves before the age, the cake or the balloons are touched.
  if (!CelebrationSequenceBase::TryStartCelebration(star, celebrationType)) return false;
  birthdayState = BirthdayState::Celebrate;
  // Placing comes before the effects, because PlaceByGarden may change currentType, by which the
  // balloons are chosen.
  const Vec3 middle = IsEventInGarden() ? PlaceByGarden() : PlaceInRoom();
  // PlaceInRoom reads the earlier value to find the floor point, so it is replaced only
  // afterwards.
  eventPositionX = middle.x;
  // This must come before SpawnBalloons, which replaces the holder that tells the manager what to
  // clear.
  balloonManager->ResetBalloons();
  ManagePartyParticipants(middle);
  ActivateColliders(true, middle);

  particlesController->PlayConfettiParticles(middle.x);
  // The even groups rise now; EatCake sends up the odd ones.
  SpawnBalloons(true);
  soundController->PlaySound(CelebrationSounds::StartBirthday, star.Object().Position().x);
  PlaySounds({CelebrationSounds::ConfettiChimes, CelebrationSounds::CakeDrop});
  if (IsInOpenGarden()) ShowPicnicRug();
  // The year is added first, so the cake shows the new age: a creature of 3 gets candles for 4.
  cake->Spawn(middle.x, IsInOpenGarden() ? CAKE_HEIGHT_PICNIC : CAKE_HEIGHT, AddYear(star.AnimalType()));

  PlayerDataManager::Instance().SetIsBirthdayCakeUnlocked(false);
  GoogleAnalytics::TrackEvent("Food-Game", "Start Birthday");
  return true;
}

Vec3 BirthdayController::PlaceInRoom() {
  const Vec3 middle = RoomBase::FloorPoint(eventPositionX, ANIMAL_POS_Z_OFFSET);
  RoomBase& room = RoomBase::Instance();
  room.CameraMovement().MoveCameraTo(room.ViewOfShow(middle.x, SHOW_HALF_WIDTH), CAMERA_MOVE_DURATION, {});
  MoveToPosition(*animal, middle, StartCoreCelebrationSequence());
  return middle;
}

Vec3 BirthdayController::PlaceByGarden() {
  const bool isOpen = IsGardenAreaUnlocked();
  // From here on the party counts as an indoor one, and its balloons are looked up under that
  // type.
  if (!isOpen) currentType = CelebrationTypes::BirthdayParty;
  const Vec3 middle = isOpen ? RoomBase::FloorPoint(picnicPartyPoint->Position().x, ANIMAL_POS_Z_OFFSET_PICNIC)
                             : picnicFallbackPoint->Position();
  // Or it could be carried off, or stroll into a toy, while the camera is on its way.
  HoldParticipant(*animal);
  RoomBase& room = RoomBase::Instance();
  room.CameraMovement().MoveCameraTo(room.ViewOfShow(middle.x, SHOW_HALF_WIDTH), CAMERA_MOVE_DURATION, {});
  StartRoutine(FetchOnceInView(middle));
  return middle;
}

Routine BirthdayController::FetchOnceInView(Vec3 middle) {
  // The creature is neither teleported nor sent walking until the camera has finished its
  // transition.
  co_await Until([] { return !RoomBase::Instance().CameraMovement().IsMovingTransition(); });
  // From beyond the bridge's end it is moved over at once, and walks only what is left.
  if (animal->Object().Position().x > BRIDGE_END_POINT_X) TeleportParticipant(*animal);
  MoveToPosition(*animal, middle, StartCoreCelebrationSequence());
}

Routine BirthdayController::StartCoreCelebrationSequence() {
  PrepareAnimalForSequence(*animal);
  PlayOpeningDances(CELEBRATE_ANIM_DURATION);
  co_await Seconds(CELEBRATE_ANIM_DURATION);
  // The fixed dance time may be too short for a far guest or for the cake's candles to appear.
  // Both must be done before the candles are blown out.
  co_await PlayAnimationWhile(
      animal, [this] { return walkingAnimals > 0 || cake->IsCakeSpawning(); }, GetDefaultTrack());

  co_await BlowOutCandles();
  co_await EatCake();

  // The guests keep dancing through this state; they wait for isInProgress to fall.
  birthdayState = BirthdayState::EndCelebrate;
  PlayClosingDances(CELEBRATE_ANIM_DURATION);
  co_await Seconds(CELEBRATE_ANIM_DURATION);
  PlaySounds({CelebrationSounds::EndBirthday});
  cake->Object().SetActive(false);
  // The rug is hidden after an indoor party too, where it was not shown by this party.
  HidePicnicRug();
  EndSequence();
}

Routine BirthdayController::BlowOutCandles() {
  birthdayState = BirthdayState::BlowCandles;
  animal->PlayAnimation(GetIdleAnim(animal->Anims()), true);
  animal->PlayAnimation(animal->Anims().blowOutCandles);
  PlaySounds({CelebrationSounds::CandleBlowOut});
  // The cake's own animations set the length of this step, so new ones need no change here.
  co_await Seconds(cake->BlowOutCandles());
}

Routine BirthdayController::EatCake() {
  using enum CelebrationSounds;
  // Leaving BlowCandles releases the guests who stand still in OnMoveToPositionComplete.
  birthdayState = BirthdayState::EatCake;
  // This works only because PlayConfettiParticles ran at the start; stopped confetti would ignore
  // it.
  particlesController->Intensify();
  SpawnBalloons(false);
  animal->PlayAnimation(animal->Anims().eatCake);
  PlaySounds({MoreBalloons, CandleThrowAway, CakeEat, EmptyPlateSlide});
  co_await Seconds(cake->Eat());
}

Routine BirthdayController::OnMoveToPositionComplete(Ref<AnimalBehaviour> guest) {
  TakePlace(*guest);
  const AnimationTrack track = GetDefaultTrack();
  // A guest who arrives after the candles are out passes this loop and the pause below, and goes
  // straight to the last dance.
  co_await PlayAnimationWhile(
      guest, [this] { return birthdayState == BirthdayState::Celebrate; }, track);
  // The guest may have gone during the wait, so the reference is tested again before use.
  if (guest && birthdayState == BirthdayState::BlowCandles) {
    // All hold their breath.
    guest->PlayAnimation(IsInOpenGarden() ? guest->Anims().neutral : guest->Anims().idle, true);
    co_await Until([this] { return birthdayState != BirthdayState::BlowCandles; });
  }
  co_await PlayAnimationWhile(
      guest, [this] { return isInProgress; }, track);
  co_await LeaveParty(guest);
}

void BirthdayController::SpawnBalloons(bool firstHalf) const {
  balloonManager->SpawnBalloons(currentType, eventPositionX, IsInOpenGarden() ? PICNIC_GROUND_OFFSET_Y : 0, firstHalf);
}

void BirthdayController::TryResetBalloonsInPosition(float xPosition) const {
  // A party elsewhere in the house keeps its balloons.
  if (IsNearEvent(xPosition)) balloonManager->ResetBalloons();
}

void BirthdayController::PlaySounds(std::initializer_list<CelebrationSounds> sounds) const {
  for (const CelebrationSounds sound : sounds) soundController->PlaySound(sound, eventPositionX);
}

void BirthdayController::ShowPicnicRug() const {
  GameObject& rug = picnicRug->Object();
  Tween::CancelAll(rug);
  // At an event at x 12 the rug appears at 12 and slides to 11 while it fades in.
  rug.SetPosition({eventPositionX, rug.LocalPosition().y, rug.LocalPosition().z});
  rug.SetActive(true);
  Tween::Alpha(picnicRug, 1, PICNIC_RUG_MOVE_DURATION);
  Tween::MoveX(rug, eventPositionX + PICNIC_RUG_SLIDE, PICNIC_RUG_MOVE_DURATION).Ease(EaseType::easeOutSine);
}

void BirthdayController::HidePicnicRug() {
  Tween::CancelAll(picnicRug);
  Tween::Alpha(picnicRug, 0, PICNIC_RUG_MOVE_DURATION).OnComplete(this, [this] {
    // Switching it off any sooner would cut the fade short.
    picnicRug->Object().SetActive(false);
  });
}
