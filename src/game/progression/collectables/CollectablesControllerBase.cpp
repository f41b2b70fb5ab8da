/*
 * Links one kind of collectable to the bar: it fills the bar and takes its clicks, or hides it and
 * lets go. It also sets the pictures on the entries of the games list.
 */
#include "game/progression/collectables/CollectablesControllerBase.h"

#include "engine/ui/Image.h"
#include "game/core/audio/SoundController.h"
#include "game/progression/collectables/ui/CollectablesBar.h"

REGISTER(CollectablesControllerBase)

void CollectablesControllerBase::UpdateBar() {
  bar->SetCollectableSprite(collectableBarIcon);
  bar->Show(collectablesCount, lockedAnimal);
  // Drops the handler of whichever controller had the bar before, and its own from an earlier
  // update, so one click gets one answer.
  bar->OnBarClick().RemoveAll();
  bar->OnBarClick().Add(this, [this] { OnCollectablesBarClick(); });
}

void CollectablesControllerBase::HideBar() {
  bar->Hide();
  bar->OnBarClick().Remove(this);
}

void CollectablesControllerBase::OnCollectablesBarClick() {
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void CollectablesControllerBase::DisableController() {
  isCollecting = false;
  Object().SetActive(false);
}

void CollectablesControllerBase::SetGameSticker(GamesList game, const Asset<Sprite>& picture, bool isShown) const {
  const auto entry = std::ranges::find(gamesStickers, game, &GamesStickers::type);
  if (entry == gamesStickers.end()) return;
  entry->sticker->Rectangle().SetSize(entry->size);
  entry->sticker->SetSprite(picture);
  entry->sticker->Object().SetActive(isShown);
}
