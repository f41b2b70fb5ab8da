/*
 * Ties one reward's saved stickers to the bar, the hints popup and the stickers laid out on the
 * map. SetLockedRewardAnimal comes first, as it prepares the popup and picks the reward that the
 * bar counts. A tapped sticker flies home, is saved here and raises OnBarUpdate; UpdateBarCount
 * then reads the saved count afresh and pulses the bar. The touched egg may belong to another
 * reward than the bar's, so the popup's reward is kept apart.
 */
#include "game/progression/eggs/EggRewardsCollectablesController.h"

#include "engine/ui/Image.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/core/data/TempDataManager.h"
#include "game/minigames/list/GamesManager.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/collectables/ui/CollectablesBar.h"
#include "game/progression/eggs/CollectableEggRewardsSticker.h"
#include "game/progression/eggs/EggRewardsHintsController.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(EggRewardsCollectablesController)

namespace {

constexpr float STICKER_FLIGHT_TIME = 0.9f;
constexpr float STICKER_GROW_TIME = 0.75f;
constexpr float HINT_GROW_TIME = 0.4f;
constexpr float HINT_PULSE = 1.2f;
constexpr float HINT_PULSE_TIME = 1;

CollectablesDataManager& Progress() { return CollectablesDataManager::Instance(); }

}  // namespace

void EggRewardsCollectablesController::OnEnable() {
  // The popup is no designer field and may still be unset here; SetLockedRewardAnimal hands it to
  // EnableController.
  if (hintsPopup)
    hintsPopup->OnFoodMiniGameButtonClick().Add(this, &EggRewardsCollectablesController::ShowFoodGameHint);
}

void EggRewardsCollectablesController::OnDisable() {
  if (hintsPopup) hintsPopup->OnFoodMiniGameButtonClick().Remove(this);
}

void EggRewardsCollectablesController::SetLockedRewardAnimal(const LockedEggRewardAnimal& reward) {
  EnableController(Popups::EggRewardsHints, hintsPopup);
  barReward = reward;
  lockedAnimal = reward.animalType;
  collectableBarIcon = reward.collectableBarIcon;
  // No real count is -1, so until a count is stored UpdateBarCount takes even 0 for a change.
  collectablesCount = -1;
  SetGameSticker(GamesList::Food, reward.sticker, true);
  OnCollectablesBarUpdate.Raise();
}

void EggRewardsCollectablesController::UpdateBar() {
  // Storing the count here means that an UpdateBarCount straight afterwards finds no change and
  // does not pulse.
  collectablesCount = Progress().GetUnlockedStickersCount(lockedAnimal);
  CollectablesControllerBase::UpdateBar();
}

void EggRewardsCollectablesController::UpdateBarCount(std::function<void()> onComplete) {
  if (lockedAnimal == AnimalTypes::None) return;
  const int count = Progress().GetUnlockedStickersCount(lockedAnimal);
  // With 2 stored and 3 saved, 3 is stored and the bar pulses. A second call finds 3 on both sides
  // and drops its callback.
  if (std::exchange(collectablesCount, count) == count) return;
  const Tween pulse = bar->SetCollectablesCount(count);
  if (onComplete) pulse.OnComplete(this, std::move(onComplete));
}

void EggRewardsCollectablesController::HideCollectablesBar() {
  bar->SetInteractable(false);
  // The event waits for the end of the pulse, so it comes only if the count has changed since it
  // was last stored.
  UpdateBarCount([this] { OnCollectablesBarHide.Raise(*this); });
  // The controller stays enabled for as long as the egg hint is up.
  if (!isUnlockedEggHintShown) DisableController();
}

void EggRewardsCollectablesController::OnCollectablesBarClick() {
  CollectablesControllerBase::OnCollectablesBarClick();
  OnBarClickInFoodGame.HasListeners() ? OnBarClickInFoodGame.Raise(lockedAnimal, true) : ShowHints(barReward);
}

void EggRewardsCollectablesController::OnEggTouch(const LockedEggRewardAnimal& reward) {
  if (bar->LockedAnimal() == reward.animalType) bar->Flash();
  // The base's version is called by name, because the override would go on to the bar's reward
  // instead of the touched one.
  CollectablesControllerBase::OnCollectablesBarClick();
  ShowHints(reward);
}

void EggRewardsCollectablesController::ShowHints(const LockedEggRewardAnimal& reward) {
  hintsPopup->SetPopup(reward.popupLabel, reward.lockIcon);
  // Remembered for ShowFoodGameHint, which runs later from the popup's button and is given no
  // reward.
  selectedEggRewardAnimal = reward.animalType;
  ShowHintsPopup(Popups::EggRewardsHints);
}

void EggRewardsCollectablesController::ShowFoodGameHint() {
  // Set before PlayGame, so that the choice is in place when the game starts.
  TempDataManager::Instance().SelectedLockedAnimalForHint = selectedEggRewardAnimal;
  RoomBase::Instance().GamesManager().PlayGame(GamesList::Food);
}

void EggRewardsCollectablesController::SpawnClickableStickers(int stickerCount, const LockedEggRewardAnimal& reward,
                                                              Vec2 startPos, Vec2 flyOutPos, bool applyMoveAnimation) {
  for (int index = 0; index < stickerCount; ++index) {
    // Collected stickers leave gaps and the rest keep their index: of 5 with 0 and 2 collected, 1,
    // 3 and 4 are laid out.
    if (Progress().IsEggRewardsStickerUnlocked(reward.animalType, index)) continue;
    // The reward's list must reach every index still to be laid out, or at() throws.
    const Ref<CollectableEggRewardsSticker> sticker = clickableStickers.at(reward.animalType).at(index);
    GameObject& object = sticker->Object();
    sticker->SetSprite(reward.collectableBarIcon);
    sticker->OnStickerClick.Add(this, &EggRewardsCollectablesController::OnStickerClick);
    if (applyMoveAnimation) {
      // The target is the sticker's resting place, so it has to be read before the next line moves
      // the sticker to the start. The other way round, both ends of the flight would be startPos.
      Tween::MoveLocal(object, object.LocalPosition(), STICKER_FLIGHT_TIME).Ease(EaseType::easeOutSine);
      object.SetPosition({startPos, object.Position().z});
    }
    object.SetLocalScale(0);
    object.SetActive(true);
    // The sticker takes no tap until it has grown. The lambda copies the reward and the index,
    // since both the loop and the caller's reference may be gone by then.
    Tween::Scale(object, 1.f, STICKER_GROW_TIME).Ease(EaseType::easeOutElastic).OnComplete(this, [=] {
      sticker->Init(reward, flyOutPos, index, stickerCount);
    });
  }
}

void EggRewardsCollectablesController::OnStickerClick(const LockedEggRewardAnimal& reward, int index, int count) {
  // A sticker that is already saved is neither tracked nor reported twice.
  if (Progress().IsEggRewardsStickerUnlocked(reward.animalType, index)) return;
  Progress().SetEggRewardsStickerUnlocked(reward.animalType, index, count);
  GoogleAnalytics::TrackEvent(TRACKING_CATEGORY, "Collect sticker", EnumName(reward.animalType), index);
  clickedStickerAnimal = reward;
  // Raised last, so that listeners find the new count saved and ClickedStickerAnimal set.
  OnBarUpdate.Raise();
}

void EggRewardsCollectablesController::HideLockedEggHint() {
  // The flag is cleared even where no hint image is set, as in a room without one.
  if (!std::exchange(isUnlockedEggHintShown, false) || !unlockedEggHint) return;
  Tween::CancelAll(*unlockedEggHint);
  unlockedEggHint->Object().SetActive(false);
}

void EggRewardsCollectablesController::ShowUnlockedEggHint(const Asset<Sprite>& unlockedAnimalEgg) {
  unlockedEggHintIcon->SetSprite(unlockedAnimalEgg);
  // A hint that is already up only changes its picture; its growing and pulsing are not started
  // again.
  if (std::exchange(isUnlockedEggHintShown, true)) return;
  unlockedEggHint->Object().SetActive(true);
  unlockedEggHint->Object().SetLocalScale(0);
  Tween::Scale(unlockedEggHint, 1.f, HINT_GROW_TIME).OnComplete(this, [this] {
    Tween::Scale(unlockedEggHint, HINT_PULSE, HINT_PULSE_TIME).PingPong();
  });
}
