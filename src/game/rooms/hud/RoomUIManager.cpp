/*
 * Shows, hides and measures a room's on-screen controls. The Toggle methods switch single groups,
 * and some also ask whether the control is available at all, so switching on is a request while
 * switching off always works. The two measuring methods tell others how much of the screen the
 * controls take, using full-size rectangles so that a button's animation does not shift the
 * answer. Each update also fades the buttons behind a blocking popup.
 */
#include "game/rooms/hud/RoomUIManager.h"

#include <algorithm>
#include <array>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/popups/PopupsManager.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/progression/collectables/CollectablesManager.h"
#include "game/progression/collectables/ui/CollectablesBar.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "game/rooms/hud/panel/ItemBehaviour.h"

REGISTER(RoomUIManager)

namespace {

// As long as a popup's shade takes to come down. They are back at once when it goes.
constexpr float BUTTONS_FADE_TIME = 0.25f;

// Where the rectangle is on the screen at its own scale of one, whatever it has grown or shrunk to now.
Rect FullSizeScreenRect(GameObject& object) {
  const RectTransform& rectangle = RectTransform::Of(object);
  const Ref<GameObject> parent = object.Parent();
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  // Without a parent or a canvas there is nothing to convert through, so the rectangle is taken
  // with its present scale.
  if (!parent || !canvas) return rectangle.ScreenRect();
  const View view = canvas->GetView();
  const Rect local = rectangle.LocalRect();
  const std::array corners{local.Min(), Vec2(local.x, local.Max().y), local.Max(), Vec2(local.Max().x, local.y)};
  Vec2 min(Math::INFINITE), max(-Math::INFINITE);
  for (const Vec2& corner : corners) {
    // Position and rotation are applied but the object's own scale is left out. A button 100 wide
    // at x 200, pressed to 0.9, would span 155 to 245; here it spans 150 to 250 in its parent.
    const Vec3 inParent = object.LocalPosition() + object.LocalRotation() * Vec3(corner, 0);
    const Vec2 pixel = view.WorldToPixel(parent->TransformPoint(inParent));
    // A turned rectangle has its extremes at any of the corners, so all four widen the result.
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace

CoinsBar& RoomUIManager::CoinsBar() const { return *coinsBar; }
InteractableItemsManager& RoomUIManager::InteractableItemsManager() const { return *interactableItems; }
Button& RoomUIManager::GamesButton() const { return *gamesButton; }
Vec2 RoomUIManager::CanvasReferenceSize() const { return canvasScaler->ReferenceResolution(); }

// The shop and back buttons are optional, so their accessors may be called only in a scene that
// has them. The Toggle methods test for them instead.
DesignerEvent<>& RoomUIManager::OnShopButtonClick() const { return shopButton->onClick; }
DesignerEvent<>& RoomUIManager::OnGamesButtonClick() const { return gamesButton->onClick; }
DesignerEvent<>& RoomUIManager::OnMapButtonClick() const { return mapButton->onClick; }
DesignerEvent<>& RoomUIManager::OnBackButtonClick() const { return backButtonButton->onClick; }

bool RoomUIManager::IsCollectablesBarAvailable() const {
  const Ref<RoomBase> room = RoomBase::Current();
  return room && room->CollectablesManager().IsAnyControllerEnabled();
}

// Each control counts with its own rectangle, which its press, its pulse or its coming in do not change; a hint bubble
// counts while it rests unseen as well, since it comes back.
Vec2 RoomUIManager::BottomControlsReach() const {
  Vec2 reach(0);
  const Vec2 screen = Screen::Size();
  // With the controls hidden nothing reaches in. The width is a divisor below, so zero must end
  // here too.
  if (!ui->IsActiveInHierarchy() || screen.x <= 0) return reach;
  const auto widen = [&](GameObject& control) {
    const Rect rect = FullSizeScreenRect(control);
    // A top corner's.
    if (rect.y > screen.y / 2) return;
    // The centre decides the side. On a screen 1000 wide, a control from 20 to 150 gives 0.15 on
    // the left, and one from 880 to 980 gives 0.12 on the right. The widest reach on each side
    // wins.
    if (rect.Center().x < screen.x / 2) {
      reach.x = std::max(reach.x, rect.Max().x / screen.x);
    } else {
      reach.y = std::max(reach.y, 1 - rect.x / screen.x);
    }
  };
  GameObject& controls = buttons->Object();
  for (const Ref<Button>& button : controls.GetComponentsInChildren<Button>()) widen(button->Object());
  for (const Ref<ItemBehaviour>& item : controls.GetComponentsInChildren<ItemBehaviour>()) widen(item->Object());
  for (const Ref<NewItemNotification>& hint : controls.GetComponentsInChildren<NewItemNotification>()) {
    widen(hint->Object());
  }
  return reach;
}

// The home button, the map and the two bars are all that stand at the top.
bool RoomUIManager::CoversAtTop(const Rect& pixels) const {
  if (!ui->IsActiveInHierarchy()) return false;
  const auto covers = [&](GameObject& control) {
    // A control that is switched off covers nothing, even though its rectangle still has a place.
    return control.IsActiveInHierarchy() && FullSizeScreenRect(control).Overlaps(pixels);
  };
  return (coinsBar && covers(coinsBar->Object())) || (collectablesBar && covers(collectablesBar->Object())) ||
         covers(mapButton->Object()) || (backButtonButton && covers(backButtonButton->Object()));
}

void RoomUIManager::ToggleTopBars(bool isOn) {
  if (coinsBar) coinsBar->Object().SetActive(isOn);
  // Comes on only in a room with a collectables controller enabled, so asking for the bars may
  // bring the coins alone.
  if (collectablesBar) collectablesBar->Object().SetActive(isOn && IsCollectablesBarAvailable());
}

void RoomUIManager::ToggleAllButtons(bool isOn) {
  ToggleGamesButton(isOn);
  if (backButtonButton) backButtonButton->Object().SetActive(isOn);
  ToggleShopButton(isOn);
  ToggleMapButton(isOn);
}

void RoomUIManager::ToggleGamesButton(bool isOn) {
  // Stays hidden until the saved flag says the games are unlocked, whatever is asked.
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
  // Runs on unscaled time, so it also fades while the game's time is stopped. A frame of 0.05
  // seconds takes off 0.2, so the buttons are gone after five.
  const float fading = Math::MoveTowards(buttons->Alpha(), 0, Time::UnscaledDelta() / BUTTONS_FADE_TIME);
  // Written every frame, so an alpha set on this group from elsewhere does not last.
  buttons->SetAlpha(isBehindPopup ? fading : 1);
}

void RoomUIManager::CustomCloseLogic() {
  if (popupsManager->IsBlocking()) {
    popupsManager->CloseActivePopup();
  } else {
    // Goes through the virtual accessor, so a derived manager with another back event is followed
    // here as well.
    OnBackButtonClick().Raise();
  }
}
