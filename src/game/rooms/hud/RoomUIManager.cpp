#include "game/rooms/hud/RoomUIManager.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/popups/PopupsManager.h"
#include "game/progression/collectables/CollectablesManager.h"
#include "game/progression/collectables/ui/CollectablesBar.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/coins/CoinsBar.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"

REGISTER(RoomUIManager)

namespace {

// As long as a popup's shade takes to come down. They are back at once when it goes.
constexpr float BUTTONS_FADE_TIME = 0.25f;

}  // namespace

CoinsBar& RoomUIManager::CoinsBar() const { return *coinsBar; }
InteractableItemsManager& RoomUIManager::InteractableItemsManager() const { return *interactableItems; }
Vec2 RoomUIManager::CanvasReferenceSize() const { return canvasScaler->ReferenceResolution(); }

DesignerEvent<>& RoomUIManager::OnShopButtonClick() const { return shopButton->onClick; }
DesignerEvent<>& RoomUIManager::OnGamesButtonClick() const { return gamesButton->onClick; }
DesignerEvent<>& RoomUIManager::OnMapButtonClick() const { return mapButton->onClick; }
DesignerEvent<>& RoomUIManager::OnBackButtonClick() const { return backButtonButton->onClick; }

bool RoomUIManager::IsCollectablesBarAvailable() const {
  const Ref<RoomBase> room = RoomBase::Current();
  return room && room->CollectablesManager().IsAnyControllerEnabled();
}

void RoomUIManager::ToggleTopBars(bool isOn) {
  coinsBar->Object().SetActive(isOn);
  collectablesBar->Object().SetActive(isOn && IsCollectablesBarAvailable());
}

void RoomUIManager::ToggleAllButtons(bool isOn) {
  ToggleGamesButton(isOn);
  if (backButtonButton) backButtonButton->Object().SetActive(isOn);
  ToggleShopButton(isOn);
  ToggleMapButton(isOn);
}

void RoomUIManager::ToggleGamesButton(bool isOn) {
  gamesButton->Object().SetActive(isOn && SavedDataHelper::GetBool(RoomBase::GAMES_UNLOCKED));
}

void RoomUIManager::ToggleShopButton(bool isOn) {
  if (shopButton) shopButton->Object().SetActive(isOn);
}

void RoomUIManager::ToggleMapButton(bool isOn) { mapButton->Object().SetActive(isOn && IsMapButtonAvailable()); }

// Behind a popup only the coins stay.
void RoomUIManager::OnUpdate() {
  UIManagerBase::OnUpdate();
  const bool isBehindPopup = popupsManager->IsBlocking();
  const float fading = Math::MoveTowards(buttons->Alpha(), 0, Time::UnscaledDelta() / BUTTONS_FADE_TIME);
  buttons->SetAlpha(isBehindPopup ? fading : 1);
}

void RoomUIManager::CustomCloseLogic() {
  if (popupsManager->IsBlocking()) {
    popupsManager->CloseActivePopup();
  } else {
    OnBackButtonClick().Raise();
  }
}
