/*
 * Runs a room's games list: it locks and unlocks the entries, scrolls to one, hints at a new game
 * and leaves the room for the chosen one. The lock table drives both the list and the hint,
 * through the same two checks for creature and collectables, so a hinted game is one that the list
 * would open. The popup reports a choice through OnGameClick, which leads to PlayGame. Opening the
 * list and starting a game each leave a mark that keeps the hint from coming back.
 */
#include "game/minigames/list/GamesManager.h"

#include <algorithm>
#include <array>

#include "engine/animation/Tween.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/minigames/framework/MinigamesLockData.h"
#include "game/minigames/list/GameListGame.h"
#include "game/minigames/list/GamesPopup.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/progression/badges/NotificationController.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(GamesManager)

namespace {

constexpr float SCROLL_TIME = 0.4f;
constexpr std::array RESTAURANT_SCENES{Scenes::FastFood, Scenes::Diner, Scenes::Restaurant};

// The enum's name is part of the saved key, as in "Jumper_isPlayed", so renaming a value would
// make its game count as never played.
std::string PlayedKey(GamesList game) { return EnumName(game) + "_isPlayed"; }

// Flying needs no creature, whatever its lock says; the others need a grown one, not just an egg
// or a young one.
bool HasItsCreature(const LockedGames& lock) {
  return lock.game == GamesList::Flying ||
         AnimalDataManager::Instance().AnimalExists(lock.lockItem, AnimalLifeTypes::Adult);
}

bool LacksCollectables(const LockedGames& lock, const GameListGame& entry) {
  return lock.lockedByCollectables && !entry.RequiredCollectblesCollected();
}

}  // namespace

Scenes GamesManager::GetGameScene(GamesList game) {
  switch (game) {
    case GamesList::Jumper: return Scenes::Jumper;
    case GamesList::JumperPortal: return Scenes::JumperPortal;
    case GamesList::Drawing: return Scenes::Drawing;
    case GamesList::Basketball: return Scenes::Basketball;
    case GamesList::Postcard: return Scenes::Masks;
    case GamesList::Food: return Scenes::FoodGameMap;
    case GamesList::Merge: return Scenes::MergeMinigame;
    case GamesList::Swipe: return Scenes::SwipeAndShootGame;
    case GamesList::Flying: return Scenes::FlyingLevelSelect;
  }
  return Scenes::QuobblixIntro;
}

bool GamesManager::HasScene(GamesList game) {
  // Scenes are looked up by their enum name, so the two must be spelled alike.
  const auto exists = [](Scenes scene) { return SceneManager::Instance().Exists(EnumName(scene)); };
  // The food map leads on to the three restaurants, and is no game without them.
  if (game == GamesList::Food && !std::ranges::all_of(RESTAURANT_SCENES, exists)) return false;
  return exists(GetGameScene(game));
}

bool GamesManager::IsGamePlayed(GamesList game) { return SavedDataHelper::GetBool(PlayedKey(game)); }

NewItemNotification& GamesManager::GamesNotification() const { return *gamesNotification; }

void GamesManager::OnLoaded() {
  for (const LockedGames& lock : lockData->GameLocksList()) {
    // Fails at loading rather than when the hint needs the picture. Games without an entry are let
    // through, as they are not hinted at.
    if (!lock.displaySprite && GetListGame(lock.game))
      throw BadContent("the lock table has no displaySprite for " + EnumName(lock.game));
  }
}

void GamesManager::OnEnable() {
  popup = popupsManager->TryGetPopupOfType<GamesPopup>(Popups::Games);
  // Paired with the Remove in OnDisable, so that a disabled manager does not start games.
  if (popup) popup->OnGameClick.Add(this, &GamesManager::PlayGame);
}

void GamesManager::OnDisable() {
  if (popup) popup->OnGameClick.Remove(this);
  popup = nullptr;
}

void GamesManager::OnUpdate() {
  // The shop's hint may appear after this one was shown, so the check is repeated with each
  // update.
  if (IsShopHintShowing() && gamesNotification->State() == NotificationState::Enabled) gamesNotification->Hide();
}

// Only what the list offers: a scene that is being built may exist before its entry does.
bool GamesManager::IsGameAvailable(GamesList game) const {
  if (!HasScene(game) || !GetListGame(game)) return false;
  const LockedGames* lock = lockData->Find(game);
  // A game without a lock is not available, except for Flying.
  return lock ? HasItsCreature(*lock) : game == GamesList::Flying;
}

std::optional<AnimalTypes> GamesManager::TryGetRequiredAnimalType(GamesList game) const {
  const LockedGames* lock = lockData->Find(game);
  return lock ? std::optional(lock->lockItem) : std::nullopt;
}

Ref<GameListGame> GamesManager::GetListGame(GamesList game) const {
  const auto found = std::ranges::find_if(popupGames, [&](const auto& entry) { return entry->GameId() == game; });
  return found == popupGames.end() ? nullptr : *found;
}

void GamesManager::ShowGames() {
  // The entries are refreshed before the popup shows, because they read their playable state when
  // they are enabled.
  OnGamesPopupShown();
  popupsManager->ShowPopup(Popups::Games);
}

void GamesManager::ShowGames(GamesList gameToFocusOn) {
  const Ref<GameListGame> entry = GetListGame(gameToFocusOn);
  if (!entry) return;
  ShowGames();
  popup->OnAnimationComplete.Add(this, [this, entry] { ScrollTo(entry); });
}

void GamesManager::OnGamesPopupShown() {
  gamesNotification->HideNewContentNotification();
  RefreshGameList();
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void GamesManager::RefreshGameList() {
  for (const LockedGames& lock : lockData->GameLocksList()) {
    const Ref<GameListGame> entry = GetListGame(lock.game);
    if (!entry) continue;
    // The creature is checked first: an entry that lacks both it and the collectables shows the
    // egg.
    if (!HasItsCreature(lock)) {
      entry->Disable(false);
    } else if (LacksCollectables(lock, *entry)) {
      entry->Disable(true);
    } else {
      entry->Enable();
      // The player now sees the game open, so its picture is used up and IsWorthAHint passes it
      // over from here on.
      NewItemNotification::UseUp(lock.displaySprite);
    }
  }
}

void GamesManager::ScrollTo(Ref<GameListGame> entry) {
  const RectTransform& place = RectTransform::Of(entry->Object());
  // The position is taken as the entry's middle. At y -1200 with a height of 200 the bottom is
  // 1300, which with the content at 0 lies 358 below the viewport's edge of 942.
  const float bottom = std::abs(place.AnchoredPosition().y) + place.Height() / 2;
  const float overshoot = bottom - (content->AnchoredPosition().y + POPUP_VIEWPORT_HEIGHT);
  // Already in view, so it bounces at once; otherwise the bounce waits for the end of the scroll.
  if (overshoot <= 0) return entry->AnimateGameButton();
  Tween::MoveAnchoredY(content, overshoot, SCROLL_TIME)
      .Ease(EaseType::easeOutQuad)
      .OnComplete(entry.Get(), &GameListGame::AnimateGameButton);
}

void GamesManager::PlayGame(GamesList game) {
  if (!HasScene(game)) return;
  // Clears a creature chosen earlier. The portal game keeps its choice, which KeepSkinsFor reads
  // just below.
  if (game == GamesList::Jumper) TempDataManager::Instance().SelectedAnimalForJumper = AnimalTypes::None;
  KeepSkinsFor(game);
  popupsManager->CloseActivePopup();
  // Saved before OnGameSelect is raised, so its listeners already find the game played.
  SavedDataHelper::SetBool(PlayedKey(game), true);
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  // A game can be started without having an entry in this list.
  if (const Ref<GameListGame> entry = GetListGame(game)) entry->Notification().TryRemoveNotification();
  OnGameSelect.Raise(game);
  if (const Ref<RoomBase> room = RoomBase::Current()) room->ToScene(GetGameScene(game));
}

void GamesManager::KeepSkinsFor(GamesList game) const {
  AnimalSkinsManager& skins = AnimalSkinsManager::Instance();
  switch (game) {
    case GamesList::Jumper:
    case GamesList::Basketball:
    case GamesList::Food:
    case GamesList::Swipe:
      // These games use the creature that unlocks them; without a lock no skin is marked.
      if (const auto kind = TryGetRequiredAnimalType(game)) skins.SetSkinToKeepLoaded(*kind);
      break;
    case GamesList::JumperPortal: skins.SetSkinToKeepLoaded(TempDataManager::Instance().SelectedAnimalForJumper); break;
    case GamesList::Postcard:
    case GamesList::Merge: AnimalBalancer::Instance().SetAnimalsToNotBeUnloaded(); break;
    case GamesList::Flying: skins.SetSkinToKeepLoaded(AnimalTypes::Parrot); break;
    case GamesList::Drawing: break;
  }
}

void GamesManager::TryShowNotification() {
  if (IsShopHintShowing()) return;
  const std::vector<LockedGames>& locks = lockData->GameLocksList();
  // The table is searched from its end, so the last lock that qualifies counts as the newest: if
  // the second and the fifth both do, the fifth is shown.
  const auto newest = std::find_if(locks.rbegin(), locks.rend(), [this](auto& lock) { return IsWorthAHint(lock); });
  if (newest != locks.rend()) {
    gamesNotification->Show(ButtonNotificationType::NewGame, newest->displaySprite);
  } else if (!gamesNotification->ShowNewContentNotification()) {
    gamesNotification->Hide();
  }
}

bool GamesManager::IsWorthAHint(const LockedGames& lock) const {
  const Ref<GameListGame> entry = GetListGame(lock.game);
  // The missing entry has to be ruled out here, since LacksCollectables below needs one.
  if (!entry || IsGamePlayed(lock.game) || NewItemNotification::IsUsedUp(lock.displaySprite)) return false;
  const Ref<RoomBase> room = RoomBase::Current();
  // No hint in a room without creatures, even when the game itself is open.
  return HasItsCreature(lock) && !LacksCollectables(lock, *entry) && room &&
         room->AnimalsManager().SpawnedAnimalCount() > 0;
}

bool GamesManager::IsShopHintShowing() const {
  // A room without a shop hint has nothing that goes first.
  return shopNotification && shopNotification->State() == NotificationState::Enabled;
}
