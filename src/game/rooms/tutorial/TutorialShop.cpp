/*
 * Runs a reduced egg shop for the teleport tutorial, in which a single kind can be picked.
 * Initialize has to come first, since Lists and Refresh read the entries it loads. ShowShop fills
 * the existing ShopItemButtons, leaves only the one for activeAnimal working and scrolls to it.
 * Outside the shop, a hint travels to the shop button and is put back by HideShopHint.
 */
#include "game/rooms/tutorial/TutorialShop.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/core/animators/PulsateAnimation.h"
#include "game/core/audio/SoundController.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/shop/AnimalSpawnData.h"
#include "game/rooms/shop/ShopController.h"
#include "game/rooms/shop/ShopItemButton.h"

REGISTER(TutorialShop)

namespace {

constexpr float ENTRY_PULSE_SCALE = 0.7f;
constexpr float ENTRY_PULSE_TIME = 1;
constexpr float HINT_APPEAR_TIME = 0.7f;
constexpr float HINT_TRAVEL_TIME = 1;

}  // namespace

void TutorialShop::Initialize() {
  animalData = HandleChristmasEggData(RoomBase::Instance().ShopController().AnimalsData());
}

bool TutorialShop::Lists(AnimalTypes kind) const {
  return std::ranges::any_of(animalData, [kind](const auto& entry) { return entry->AnimalType() == kind; });
}

void TutorialShop::ShowShop() {
  Object().SetActive(true);
  // Follows SetActive because a ShopItemButton cancels the tweens of its icon in OnEnable, which
  // would end the pulse that PointAt starts.
  Refresh();
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void TutorialShop::Refresh() {
  const auto buttons = content->Object().GetComponentsInChildren<ShopItemButton>(Inactive::Include);
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Buttons beyond the entries are hidden: with 12 buttons and 9 entries, those at index 9 to
    // 11.
    buttons[i]->Object().SetActive(i < animalData.size());
    if (i >= animalData.size()) continue;
    const bool isActive = animalData[i]->AnimalType() == activeAnimal;
    // isPurchased makes the button treat the kind as owned, so it shows no price and a tap
    // teleports.
    buttons[i]->SetAnimalData(animalData[i], {.isPurchasableInShop = isActive, .isPurchased = isActive});
    if (isActive) {
      activeButton = buttons[i];
    } else {
      buttons[i]->Deactivate();
    }
  }
  if (activeButton) PointAt(*activeButton);
}

// The shelves cannot be scrolled by hand here, so the button is brought into their middle.
void TutorialShop::PointAt(ShopItemButton& button) {
  // Buttons were just switched on or off, so the grid is laid out now, before positions are read
  // from it.
  content->GetComponent<GridLayout>()->Rebuild();
  const float viewHeight = RectTransform::Of(*content->Object().Parent()).Height();
  // Positions run negative downwards. A button at -900 in a view 600 high gives 900 - 300 = 600;
  // one at -200 gives -100, which is clamped to 0.
  const float centered = -button.Rect().AnchoredPosition().y - viewHeight / 2;
  content->SetAnchoredY(Math::Clamp(centered, 0, content->Height() - viewHeight));

  animalHint->SetParent(button.Object(), Keep::LocalPose);
  // The shelf under it stays put.
  GameObject& icon = button.Icon();
  Tween::CancelAll(icon);
  icon.SetLocalScale(1);
  Tween::Scale(icon, ENTRY_PULSE_SCALE, ENTRY_PULSE_TIME).Ease(EaseType::easeInOutSine).PingPong();
}

void TutorialShop::Close() {
  Object().SetActive(false);
  if (!activeButton) return;
  // The pulse has no end of its own, so it is stopped here and the icon gets its full size back.
  Tween::CancelAll(activeButton->Icon());
  activeButton->Icon().SetLocalScale(1);
}

void TutorialShop::ShowShopHint() {
  GameObject& hand = shopButtonHint->Object();
  hand.SetActive(true);
  hand.SetLocalScale(0);
  // Three steps in a row: the hint grows for 0.7 seconds, travels for 1, and only then is its
  // component enabled.
  Tween::Scale(hand, 1, HINT_APPEAR_TIME).Ease(EaseType::easeOutBack).OnComplete(this, [this] {
    Tween::Move(shopButtonHint, shopButton->Position(), HINT_TRAVEL_TIME)
        .Ease(EaseType::easeInOutSine)
        .OnComplete(this, [this] { shopButtonHint->SetEnabled(true); });
  });
}

void TutorialShop::HideShopHint() {
  GameObject& hand = shopButtonHint->Object();
  // The tap may come while the hint is still growing or travelling. It also returns to its
  // starting point, so that the next hint makes the whole way again.
  Tween::CancelAll(hand);
  shopButtonHint->SetEnabled(false);
  RectTransform::Of(hand).SetAnchoredPosition(Vec2(0));
  hand.SetActive(false);
}
