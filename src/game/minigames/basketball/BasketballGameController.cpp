/*
 * Runs a visit to the court as a small state machine. OnStart picks the creature kinds and sets up
 * the players, referee and cheerleaders; OnUpdate waits until the queue is ready, dresses
 * everyone, then alternates between moving the basket to its next place and play. Events of the
 * players drive the rest: a flier that leaves the cannon goes to the back of the queue, a score
 * raises the level and calls InitLevel, and a miss shortens the queue. The methods share
 * currentLevel, the queue gamePlayAnimals and the flag isLevelRewardTaken.
 */
#include "game/minigames/basketball/BasketballGameController.h"

#include <algorithm>

#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/minigames/basketball/BasketballAnimals.h"
#include "game/minigames/basketball/BasketballCannon.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/progression/portal/PortalData.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/skins/CustomizationSkinsManager.h"
#include "game/skins/data/ClothesTables.h"
#include "game/storage/SavedData.h"

REGISTER(BasketballGameController)

namespace {

// The side walls stand this far beyond the edges of the view.
constexpr float WALL_MARGIN = 2;
// After the first level, a basket that doesn't move sideways stops this far left of the centre, at
// a random place between the two.
constexpr float MIN_BASKET_OFFSET = 2;
constexpr float MAX_BASKET_OFFSET = 4;
// A sideways swing is wider than a vertical one: 1.5 times the amplitude of 1.6, so 2.4 against
// 1.6.
constexpr float HORIZONTAL_SWING = 1.5f;
// The cannon loads during the last part of the basket's slide.
constexpr float LOAD_DURING_SLIDE = 1.4f;

// Level 5 gives "trophie5owned". Saved flags are found by this exact spelling, so a change to it
// would lose the trophies already won.
std::string TrophyKey(int trophyLevel) { return "trophie" + std::to_string(trophyLevel) + "owned"; }

float FrameHeight(BasketPosition position) {
  switch (position) {
    case BasketPosition::Top: return 1;
    case BasketPosition::Bottom: return -1;
    default: return 0;
  }
}

}  // namespace

// Only a stored 1 counts as owned.
bool BasketballGameController::IsTrophyOwned(int trophyLevel) { return SavedData::GetInt(TrophyKey(trophyLevel)) == 1; }

void BasketballGameController::SetTrophyOwned(int trophyLevel, bool isOwned) {
  SavedData::SetInt(TrophyKey(trophyLevel), isOwned ? 1 : 0);
}

void BasketballGameController::ScrollToTrophiesOnHomeReturn() { SavedData::SetInt(SCROLL_TO_TROPHIES_FLAG, 1); }

// The result is never longer than the list of available kinds, so callers must expect fewer names
// than places.
std::vector<AnimalTypes> BasketballGameController::PickRandomSkins(const std::vector<AnimalTypes>& available,
                                                                   AnimalTypes referee, int players, int cheerleaders) {
  std::vector<AnimalTypes> picked;
  if (std::ranges::find(available, referee) != available.end()) picked.push_back(referee);
  const size_t wanted = static_cast<size_t>(players + cheerleaders + 1);
  // Picked kinds are distinct members of the list, so while fewer are picked than exist there is
  // still a new one to draw, and the loop ends.
  while (picked.size() < wanted && picked.size() < available.size()) {
    // This holds for the whole loop or not at all. With 3 kinds for 5 players, each place after
    // the referee's gets the filler; with 5 or more, a kind drawn twice is dropped and drawn
    // again.
    if (std::ssize(available) < players) {
      picked.push_back(FILLER_KIND);
    } else if (const AnimalTypes kind = Random::Pick(available); std::ranges::find(picked, kind) == picked.end()) {
      picked.push_back(kind);
    }
  }
  return picked;
}

// After the last level is won, currentLevel equals LevelCount(), one past the table; the clamp
// then gives the last entry. The table must hold at least one level.
const LevelData& BasketballGameController::Level() const {
  return levelData.at(static_cast<size_t>(std::clamp(currentLevel, 0, LevelCount() - 1)));
}

Vec3 BasketballGameController::BasketPosition() const { return basketLarge->Position(); }

bool BasketballGameController::IsRewardShown() const { return reward->Object().IsActiveInHierarchy(); }

// Repeats the motion of UpdateGameplay with the timer moved ahead, so the two formulas must change
// together. Outside Gameplay, or for a basket that stands still, it gives the present place.
Vec3 BasketballGameController::PredictBasketPosition(float seconds) const {
  const Vec3 here = basketLarge->Position();
  const BasketMovement movement = Level().basketMovement;
  if (state != BasketballGameState::Gameplay || movement == BasketMovement::None) return here;
  const float t = Math::PingPong(lerpTimer + seconds * speed * 0.5f, 1);
  const Vec3 scale = basketFrame->WorldScale();
  if (movement == BasketMovement::VerticalSlow || movement == BasketMovement::VerticalFast) {
    const float y = Math::LerpUnclamped(basketFrameEndPos.y, basketFrameEndPos.y - amplitude, t);
    // The swing is reckoned in local units; the frame's world scale turns the remaining shift into
    // world units.
    return here + Vec3(0, (y - basketFrame->LocalPosition().y) * scale.y, 0);
  }
  const float x0 = activeBasketEndPos.x;
  const float x = Math::LerpUnclamped(x0, x0 - HORIZONTAL_SWING * amplitude, t);
  return here + Vec3((x - basketLarge->LocalPosition().x) * scale.x, 0, 0);
}

bool BasketballGameController::IsAllCheerleadersActive() const {
  return std::ranges::all_of(cheerleaders, [](const auto& one) { return one->Object().IsActiveSelf(); });
}

bool BasketballGameController::IsRefereeEnabled() const {
  // Strictly fewer players than kinds, since the referee uses up a kind of its own. With 5 kinds
  // for 5 players it stays away, and its kind is worn by a player.
  return players.size() < availableSkins.size() &&
         std::ranges::find(availableSkins, refereeAnimalType) != availableSkins.end();
}

// State changes go through here, so that the cannon's copy of the state stays equal to this one.
void BasketballGameController::SetState(BasketballGameState value) {
  state = value;
  cannon->SetCurrentGameState(value);
}

// Tries each angle in steps of a quarter degree by flying the shot in small time steps, up to 481
// flights a call. Empty when no angle comes close enough.
std::optional<float> BasketballGameController::AimIntoBasket(float lead, std::optional<float> near,
                                                             float tolerance) const {
  constexpr float STEP = 0.25f;
  constexpr float LONGEST_FLIGHT = 3;
  const Vec3 pull = Physics::Gravity();
  // The ring's opening lies about the prize below it, which is a little nearer the front than the basket's origin.
  const float middle = reward->Object().Position().x - basketLarge->Position().x;
  // How far to the right of the ring's middle the flier comes down, negative for the left, or
  // nothing if it doesn't fall through the ring's height within the longest flight.
  const auto missBy = [&](float angle) -> std::optional<float> {
    const Vec3 up = BasketballCannon::UpAt(angle);
    Vec3 place = cannon->Pivot() + up * glm::distance(cannon->Pivot(), cannon->Muzzle());
    Vec3 velocity = up * cannon->ShootForce();
    for (float time = 0; time < LONGEST_FLIGHT; time += Time::FIXED_DELTA) {
      const float before = place.y;
      // Speed changes before place, in steps of the fixed time; the other order would give a
      // slightly different arc.
      velocity += pull * Time::FIXED_DELTA;
      place += velocity * Time::FIXED_DELTA;
      // The ring is looked up for the moment of this step, as it may move during the flight.
      const Vec3 ring = PredictBasketPosition(lead + time);
      // Only a fall counts: on the way up the flier crosses the same height from below.
      if (velocity.y < 0 && before >= ring.y && place.y < ring.y) return place.x - ring.x - middle;
    }
    return std::nullopt;
  };
  std::optional<float> best;
  for (float angle = BasketballCannon::MIN_ANGLE; angle <= BasketballCannon::MAX_ANGLE; angle += STEP) {
    const std::optional<float> miss = missBy(angle);
    const float from = near.value_or(0);
    // On a tie the angle found first stays, which is the lower one, as the search runs upwards
    // from -60.
    if (miss && std::abs(*miss) <= tolerance && (!best || std::abs(angle - from) < std::abs(*best - from)))
      best = angle;
  }
  return best;
}

// The start.

void BasketballGameController::OnCreate() {
  MinigameController::OnCreate();
  // FitCamera reckons from these two starting values each time, so repeated changes of the screen
  // don't add up.
  initialCameraSize = MainCamera().OrthographicSize();
  initialRigPosition = cameraRig->LocalPosition();
}

void BasketballGameController::OnEnable() {
  MinigameController::OnEnable();
  if (const Ref<Button> close = UiManager().WatchAdPopupCloseButton())
    close->onClick.Add(this, &BasketballGameController::GameLost);
}

void BasketballGameController::OnDisable() {
  MinigameController::OnDisable();
  // The manager may already be gone here, so it is tested before UiManager() is used.
  if (!uiManager) return;
  if (const Ref<Button> close = UiManager().WatchAdPopupCloseButton()) close->onClick.Remove(this);
}

void BasketballGameController::OnStart() {
  if (const Ref<SceneTransitionController> switcher = SceneTransitionController::Current())
    switcher->HideLoadingScreen();
  // The rooms lean theirs towards the child.
  Physics::SetGravity(gravity);
  endlessMode = false;
  UpdateAreaWidth();
  SetState(BasketballGameState::Init);
  initialCoinValue = PlayerDataManager::Instance().Coins();
  basketFrameBeginPos = basketFrame->LocalPosition();

  // Must come before the three calls after it: the referee is shown by availableSkins, and the
  // cheerleaders are counted from skinNames.
  GetAvailableSkins();
  InitBasketballPlayers();
  InitReferee();
  InitCheerleaders();

  BasketballProgress& progress = UiManager().Progress();
  progress.SetTrophies(&trophieLevels);
  progress.InitTrophy();
  const bool forStar = CollectablesDataManager::Instance().SpawnPortalStarInBasketball();
  // No trophy progress to show and no star to win leaves the endless run. InitTrophy must have run
  // first, as IsActive() is asked here.
  if (!progress.IsActive() && !forStar) endlessMode = true;
  // The run ends when currentLevel reaches the star's level, so the star hangs one level earlier.
  // For level 5 it is the prize at index 4, and scoring it makes currentLevel 5.
  const int starLevel = portalData->SpawnStarInBasketballLevel() - 1;
  if (forStar && starLevel >= 0 && starLevel < LevelCount()) levelData[starLevel].rewardType = RewardType::Star;
  // Fractions are cut off: 5 coins times 1.5 give 7. The table is changed in place, so a second
  // pass would multiply the coins again.
  for (LevelData& level : levelData)
    level.coinValue =
        static_cast<int>(rewardsData->basketballNoAdsCoinsMultiplier * static_cast<float>(level.coinValue));
  MusicController::Instance().PlayMusic(Track::Basketball);
}

// The orthographic size is half the view's height, so times the aspect it gives half the width.
// The camera's own aspect serves while CurrentAspect() has no positive value.
float BasketballGameController::HalfWidth() const {
  return MainCamera().OrthographicSize() * (CurrentAspect() > 0 ? CurrentAspect() : MainCamera().Aspect());
}

void BasketballGameController::UpdateAreaWidth() {
  const float w = HalfWidth();
  Vec3 left = leftWall->Position();
  left.x = -WALL_MARGIN - w;
  leftWall->SetPosition(left);
  Vec3 right = rightWall->Position();
  right.x = w + WALL_MARGIN;
  rightWall->SetPosition(right);
}

// A narrow screen sees more of the gym above the court rather than less of its sides; the floor stays at the bottom.
void BasketballGameController::FitCamera() {
  const float aspect = CurrentAspect() > 0 ? CurrentAspect() : MainCamera().Aspect();
  // From a starting size of 5, an aspect of 1.5 needs 8.9 / 1.5 = 5.93, so the rig rises by 0.93;
  // an aspect of 2 needs only 4.45 and keeps 5.
  const float size = std::max(initialCameraSize, minHalfWidth / aspect);
  MainCamera().SetOrthographicSize(size);
  cameraRig->SetLocalPosition(initialRigPosition + Vec3(0, size - initialCameraSize, 0));
}

void BasketballGameController::UpdateAssets() {
  // First, because the walls and the players' places off screen are reckoned from the camera's new
  // size.
  FitCamera();
  MinigameController::UpdateAssets();
  UpdateAreaWidth();
  const int n = static_cast<int>(players.size());
  // The front of the list gets the highest number and the last player 1, the same numbering as in
  // InitBasketballPlayers.
  for (int k = 0; k < n; ++k) players[k]->UpdateOffScreenPosition(n - k, HalfWidth());
}

void BasketballGameController::GetAvailableSkins() {
  availableSkins.clear();
  for (const AnimalTypes kind : EnumValues<AnimalTypes>()) {
    if (kind != AnimalTypes::FluffyDragonfly &&
        AnimalDataManager::Instance().AnimalExists(kind, AnimalLifeTypes::Adult))
      availableSkins.push_back(kind);
  }
  skinNames = PickRandomSkins(availableSkins, refereeAnimalType, static_cast<int>(players.size()),
                              static_cast<int>(cheerleaders.size()));
}

void BasketballGameController::InitBasketballPlayers() {
  gamePlayAnimals.clear();
  const int n = static_cast<int>(players.size());
  for (int k = 0; k < n; ++k) {
    BasketballPlayer& player = *players[k];
    gamePlayAnimals.push_back(players[k]);
    // The handlers are added only to a player not yet initiated, since adding them again could
    // answer one event twice.
    if (!player.IsInitiated()) {
      player.OnClearShot.Add(this, &BasketballGameController::TakeLevelReward);
      player.OnRemoveFromStage.Add(this, &BasketballGameController::RemoveGamePlayAnimal);
      player.OnMoveFromScreen.Add(this, &BasketballGameController::CheckGameState);
      player.OnLevelIncrease.Add(this, &BasketballGameController::InitNewLevel);
      player.OnNextAnimalMount.Add(this, &BasketballGameController::MountNextAnimal);
    }
    player.InitOffScreenPosition(n - k, HalfWidth());
  }
}

void BasketballGameController::InitReferee() {
  const bool shown = IsRefereeEnabled();
  referee->Object().SetActive(shown);
  if (shown) referee->Init();
}

void BasketballGameController::InitCheerleaders() {
  // The one taken off is the referee's place. With 5 players, 8 names leave 2 cheerleaders; 3
  // names give -3, which shows none. The sizes become int first, as unsigned ones would wrap round
  // to a huge number.
  const int shown = static_cast<int>(skinNames.size()) - static_cast<int>(players.size()) - 1;
  for (int i = 0; i < std::ssize(cheerleaders); ++i) {
    cheerleaders[i]->Object().SetActive(i < shown);
    if (i < shown) cheerleaders[i]->Init();
  }
}

// Hands out skinNames in order: the referee's kind to the referee if it is shown, then the
// players, then the cheerleaders. Those shown stand first in their list, so the first hidden one
// ends the handing out, and names left over are dropped.
void BasketballGameController::SetAnimalsSkins() {
  const BasketballClothesData& clothes = *clothData;
  size_t p = 0;
  size_t c = 0;
  const auto playerClothes = [&](size_t index) -> const std::vector<Asset<ClothData>>& {
    // Static, because the lambda returns a reference that must outlive the call. A player without
    // an entry in the table gets no clothes.
    static const std::vector<Asset<ClothData>> none;
    return index < clothes.basketballPlayersClothes.size() ? clothes.basketballPlayersClothes[index].playerClothes
                                                           : none;
  };
  for (const AnimalTypes kind : skinNames) {
    if (referee->Object().IsActiveSelf() && kind == refereeAnimalType) {
      SetSkin(*referee, kind, REFEREE_COSTUME, clothes.refereeClothes);
      referee->Skeleton()->LoadAndAddSkin(REFEREE_PROPS);
      referee->Skeleton()->SetToSetupPose();
    } else if (p < players.size()) {
      SetSkin(*players[p], kind, PLAYER_COSTUME, playerClothes(p));
      ++p;
    } else if (c < cheerleaders.size() && cheerleaders[c]->Object().IsActiveSelf()) {
      BasketballCheerleader& cheerleader = *cheerleaders[c];
      SetSkin(cheerleader, kind, CHEERLEADER_COSTUME, clothes.cheerleadersClothes);
      cheerleader.Skeleton()->LoadAndAddSkin(cheerleader.GetSkin());
      cheerleader.Skeleton()->SetToSetupPose();
      ++c;
    }
  }
  // Too few kinds have grown up: the others wear the filler's look.
  for (; p < players.size(); ++p) SetSkin(*players[p], FILLER_KIND, PLAYER_COSTUME, playerClothes(p));
  // Comes after the dressing, as the front player's type is set by SetSkin.
  if (!players.empty())
    UiManager().Progress().SetAnimalIcon(
        Resources::Load<Sprite>("creatures/kinds/" + EnumName(players.front()->Type()) + "#bubble"));
}

void BasketballGameController::SetSkin(BasketballAnimalBase& creature, AnimalTypes kind, const std::string& costume,
                                       const std::vector<Asset<ClothData>>& clothes) {
  creature.SetType(kind);
  SkeletonAnimation& skeleton = *creature.Skeleton();
  AnimalSkinsManager::Instance().TryCreateAndSetCustomSkin(kind, skeleton, costume, false);
  for (const Asset<ClothData>& cloth : clothes) skinsManager->AddClothToCustomSkin(kind, *cloth);
  // The reset must come before the shadow is taken off: it puts each slot's setup attachment back,
  // and the shadow with it.
  skeleton.GetSkeleton().SetSlotsToSetupPose();
  // A player's shadow is an object of its own, which stays on the floor while it flies.
  if (costume == PLAYER_COSTUME) skeleton.GetSkeleton().SetSlotAttachment("petsShadow", nullptr);
}

// Sends each player to its waiting spot and lets them pass through one another. There must be at
// least as many spots as players, as at() throws otherwise.
void BasketballGameController::BeginIntro() {
  winsInRow = 0;
  for (size_t i = 0; i < gamePlayAnimals.size(); ++i) {
    BasketballPlayer& player = *gamePlayAnimals[i];
    player.SetTarget(waitingSpots.at(i));
    player.GoToTarget();
    for (const Ref<BasketballPlayer>& other : players) {
      if (other.Get() != &player) Physics::IgnoreCollision(player.PlayerCollider(), other->PlayerCollider());
    }
  }
  SetState(BasketballGameState::Intro);
  referee->PlayHappyAnimation();
  // Normally moves straight on from Intro to LevelTransition, so this must come after SetState,
  // which would otherwise overwrite the new state.
  InitLevel();
}

// Sets the level up as InitLevel does, but without its tests for a trophy or the end of the run,
// and only while a run is going on.
void BasketballGameController::DebugPlayLevel(int level) {
  if (state != BasketballGameState::Gameplay && state != BasketballGameState::LevelTransition) return;
  currentLevel = std::clamp(level, 0, LevelCount() - 1);
  SetBasketSize();
  SetReward();
  SetBasketPosition();
  posYTimer = 0;
  SetState(BasketballGameState::LevelTransition);
}

void BasketballGameController::BeginGameplay() {
  SetState(BasketballGameState::Gameplay);
  isLevelRewardTaken = false;
}

// The levels.

void BasketballGameController::InitLevel() {
  if (state == BasketballGameState::Win || state == BasketballGameState::Lose || state == BasketballGameState::Exit)
    return;
  // Asked before the end of the table: with 20 levels and a trophy at 20, currentLevel is 20 when
  // it is won, and the next test would end the run without it.
  if (TryGiveTrophy()) {
    GiveTrophyGift();
    return GameComplete();
  }
  if (currentLevel >= LevelCount()) return GameComplete();
  if (gamePlayAnimals.empty()) return GameLose();
  SetBasketSize();
  SetReward();
  SetBasketPosition();
  posYTimer = 0;
  SetState(BasketballGameState::LevelTransition);
}

// A run always starts at the first level and stops at the first trophy not yet won; the star's run at its level.
bool BasketballGameController::TryGiveTrophy() {
  if (endlessMode) return false;
  if (CollectablesDataManager::Instance().SpawnPortalStarInBasketball())
    return currentLevel == portalData->SpawnStarInBasketballLevel();
  for (const int level : trophieLevels) {
    // Levels count from 0, so a trophy at 5 falls due after the fifth score. Trophies already
    // owned are passed over, and the run goes on to the next.
    if (level != currentLevel || IsTrophyOwned(level)) continue;
    SetTrophyOwned(level, true);
    ScrollToTrophiesOnHomeReturn();
    PlayerDataManager& player = PlayerDataManager::Instance();
    // A damaged count below zero counts as none.
    const int won = std::max(0, player.TrophieLevel());
    // The count is kept apart from the owned flags and can't grow past the number of trophies.
    if (won < std::ssize(trophieLevels)) player.SetTrophieLevel(won + 1);
    return true;
  }
  return false;
}

void BasketballGameController::GiveTrophyGift() {
  GiftsDataManager::Instance().AddOrIncreaseCoinsGift(rewardsData->basketballTrophyObtainBonusCoins, false);
  // Makes ShouldReturnToDefaultRoom answer true.
  isTrophyCollected = true;
}

void BasketballGameController::SetBasketSize() {
  float offset = 0;
  // Empty only before the first level, whose basket goes to the centre.
  if (activeBasket) {
    activeBasketBeginPos = basketLarge->LocalPosition();
    const float drawn = Random::Range(MIN_BASKET_OFFSET, MAX_BASKET_OFFSET);
    const BasketMovement movement = Level().basketMovement;
    const bool sideways = movement == BasketMovement::HorizontalSlow || movement == BasketMovement::HorizontalFast;
    // A sideways basket starts from the centre, as its swing already takes it 2.4 to the left.
    offset = sideways ? 0 : drawn;
  } else {
    activeBasketBeginPos = basketLarge->LocalPosition();
  }
  basketLarge->SetActive(true);
  activeBasket = basketLarge;
  activeBasketEndPos = {-offset, activeBasketBeginPos.y, activeBasketBeginPos.z};
  // A basket already in place counts as having finished its slide, so the transition goes straight
  // on to the height.
  posXTimer = activeBasketEndPos == activeBasketBeginPos ? levelTransitionTime : 0;
}

void BasketballGameController::SetReward() {
  reward->InitReward(Level());
  reward->Show();
}

void BasketballGameController::SetBasketPosition() {
  basketFrameBeginPos = basketFrame->LocalPosition();
  // The frame moves to a height of 1, 0 or -1, whatever height the last swing left it at.
  basketFrameEndPos = {0, FrameHeight(Level().basketPosition), 0};
}

void BasketballGameController::SetBasketAnimation() {
  switch (Level().basketMovement) {
    case BasketMovement::None: speed = 0; break;
    case BasketMovement::VerticalFast:
    case BasketMovement::HorizontalFast: speed = fastSpeed; break;
    default: speed = slowSpeed; break;
  }
  // The swing begins at the place where the transition ends; a timer left over from the last level
  // would make the basket jump.
  lerpTimer = 0;
}

void BasketballGameController::OnUpdate() {
  // Told before the early return, so that the cannon learns of a pause as well as of its end.
  cannon->SetMinigamePaused(MinigamePaused());
  if (MinigamePaused()) return;
  switch (state) {
    case BasketballGameState::Init:
      // Everyone is dressed once, and only when the whole queue is ready. An empty queue passes
      // too, and InitLevel then ends the run as lost.
      if (!isDressed && std::ranges::all_of(gamePlayAnimals, [](const auto& player) {
            return player->State() == BasketballAnimalState::Ready;
          })) {
        isDressed = true;
        SetAnimalsSkins();
        BeginIntro();
      }
      break;
    case BasketballGameState::Intro:
      if (cannon->State() == ToyState::Equipped) {
        SetState(BasketballGameState::Gameplay);
        isLevelRewardTaken = false;
      }
      break;
    case BasketballGameState::Gameplay: UpdateGameplay(); break;
    case BasketballGameState::LevelTransition: UpdateLevelTransition(); break;
    default: break;
  }
}

// Two moves in turn, 0.6 seconds each: first the basket slides sideways, then the frame rises or
// sinks. Only then does play go on.
void BasketballGameController::UpdateLevelTransition() {
  const float dt = Time::Delta();
  posXTimer += dt;
  const Vec3 current = basketLarge->LocalPosition();
  // Covers a growing share of the way still left, not of the whole way: at 0.3 seconds one frame
  // covers half the rest. That makes the slide quick, and at full time the share is 1, so it ends
  // exactly in place.
  basketLarge->SetLocalPosition(current +
                                (activeBasketEndPos - current) * Math::Clamp01(posXTimer / levelTransitionTime));
  if (posXTimer >= levelTransitionTime) {
    posYTimer += dt;
    basketFrame->SetLocalPosition(basketFrameBeginPos + (basketFrameEndPos - basketFrameBeginPos) *
                                                            Math::Clamp01(posYTimer / levelTransitionTime));
    if (posYTimer >= levelTransitionTime) {
      SetBasketAnimation();
      SetState(BasketballGameState::Gameplay);
      isLevelRewardTaken = false;
    }
  } else if (posXTimer >= levelTransitionTime / LOAD_DURING_SLIDE) {
    TryCannonEquipAnimal(isLevelRewardTaken);
  }
}

void BasketballGameController::UpdateGameplay() {
  if (currentLevel >= LevelCount() || gamePlayAnimals.empty()) return;
  // The opposite test to the one in the transition: once this level's prize is taken, no creature
  // is loaded until the basket moves on.
  TryCannonEquipAnimal(!isLevelRewardTaken);
  const BasketMovement movement = Level().basketMovement;
  if (movement == BasketMovement::None) return;
  // At the slow speed of 2 the timer gains 1 a second, so the basket needs a second each way; at
  // the fast speed of 4, half a second.
  lerpTimer += Time::Delta() * speed * 0.5f;
  const float t = Math::PingPong(lerpTimer, 1);
  if (movement == BasketMovement::VerticalSlow || movement == BasketMovement::VerticalFast) {
    const float y0 = basketFrameEndPos.y;
    basketFrame->SetLocalPosition({0, Math::LerpUnclamped(y0, y0 - amplitude, t), 0});
  } else {
    const float x0 = activeBasketEndPos.x;
    const Vec3 place = basketLarge->LocalPosition();
    basketLarge->SetLocalPosition({Math::LerpUnclamped(x0, x0 - HORIZONTAL_SWING * amplitude, t), place.y, 0});
  }
}

void BasketballGameController::TryCannonEquipAnimal(bool isCannonAbleToEquip) {
  if (!isCannonAbleToEquip || cannon->State() != ToyState::Empty || gamePlayAnimals.empty()) return;
  // The last one shot stands at the back of the queue, so this holds the next one until that
  // flight is over.
  if (gamePlayAnimals.back()->State() == BasketballAnimalState::InAir) return;
  if (gamePlayAnimals.front()->State() == BasketballAnimalState::Ready) cannon->BeginEquip(*gamePlayAnimals.front());
}

// The shots.

void BasketballGameController::MountNextAnimal(BasketballPlayer& shot) {
  std::erase_if(gamePlayAnimals, [&](const auto& player) { return player.Get() == &shot; });
  gamePlayAnimals.push_back(shot);
  // Drops those that are out of play, the shot one too if it was just put back.
  std::erase_if(gamePlayAnimals,
                [](const auto& player) { return player->State() == BasketballAnimalState::RemoveFromScreen; });
  for (size_t i = 0; i < gamePlayAnimals.size(); ++i) {
    BasketballPlayer& player = *gamePlayAnimals[i];
    player.SetTarget(waitingSpots.at(i));
    if (&player != &shot) player.GoToTarget();
  }
}

// The level goes up first, since InitLevel judges trophies and the end of the run by the new
// number.
void BasketballGameController::InitNewLevel(BasketballPlayer&) {
  IncreaseLevel();
  if (BasketballProgress& progress = UiManager().Progress(); progress.IsActive()) progress.MoveToNewPos();
  InitLevel();
}

// An endless run never draws the table's last level.
void BasketballGameController::IncreaseLevel() {
  if (endlessMode) {
    // The upper bound is left out: 10 levels draw 0 to 8. With a single level the bound stays at
    // 1, so level 0 is drawn.
    currentLevel = Random::Range(0, std::max(1, LevelCount() - 1));
    // Counted apart, as a level drawn at random says nothing of how far the run has come.
    ++endlessLevelCount;
  } else {
    ++currentLevel;
  }
}

void BasketballGameController::RemoveGamePlayAnimal(BasketballPlayer& player) {
  // The creature leaves the queue before CheckGameState looks at it, so that the last miss is seen
  // as the loss.
  std::erase_if(gamePlayAnimals, [&](const auto& one) { return one.Get() == &player; });
  referee->PlayWhistleAnimation();
  for (const Ref<BasketballCheerleader>& cheerleader : cheerleaders) cheerleader->PlaySadAnimation();
  winsInRow = 0;
  CheckGameState();
}

// Several events may lead here, so a run already over is left alone. The finished table is tested
// before the queue: a run through all levels is won even with nobody left.
void BasketballGameController::CheckGameState() {
  if (state == BasketballGameState::Win || state == BasketballGameState::Lose || state == BasketballGameState::Exit)
    return;
  if (currentLevel >= LevelCount()) return GameComplete();
  if (gamePlayAnimals.empty()) GameLose();
}
