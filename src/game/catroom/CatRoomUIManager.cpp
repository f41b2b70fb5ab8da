/*
 * Brings the ways back together in one event: the home button raises signClickEvent, which
 * OnBackButtonClick also hands out, and its listener raises the sign's touch end. Without a sign,
 * nothing follows.
 */
#include "game/catroom/CatRoomUIManager.h"

#include "engine/ui/widgets/Button.h"
#include "game/core/input/TouchableEvent.h"

REGISTER(CatRoomUIManager)

void CatRoomUIManager::ToggleGamesButton(bool isOn) { GamesButton().Object().SetActive(isOn); }

void CatRoomUIManager::OnCreate() {
  RoomUIManager::OnCreate();
  signClickEvent.Add(this, &CatRoomUIManager::OnGoBack);
  if (const Ref<Button> home = BackButton()) home->onClick.Add(this, [this] { signClickEvent.Raise(); });
}

void CatRoomUIManager::OnDestroy() {
  signClickEvent.RemoveAll();
  RoomUIManager::OnDestroy();
}

void CatRoomUIManager::OnGoBack() {
  if (backSign) backSign->TouchEndOnObjectEvent.Raise();
}
