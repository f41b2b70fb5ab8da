/*
 * Dresses one button of the egg shop from an entry and an offer, and decides what a tap on it
 * does. SetAnimalData picks the picture, tint, markers and price, then rebuilds the listeners of
 * OnClick, so a caller that wants its own adds it afterwards. The tint is kept in iconColor, which
 * lets the hint animations be wiped back to the right look. A tap on an owned creature ends in
 * Teleport, which asks the room to bring it and takes another path while the teleport tutorial
 * runs.
 */
#include "game/rooms/shop/ShopItemButton.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/analytics/tracking/TrackingManager.h"
#include "game/core/animators/LerpScale.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/badges/NotificationController.h"
#include "game/progression/badges/NotificationKeys.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/shop/AnimalSpawnData.h"
#include "game/rooms/tutorial/TeleportTutorial.h"

REGISTER(ShopItemButton)

namespace {

constexpr Color FULL_COLOR{1, 1, 1, 1};
constexpr int HINT_BOUNCES = 2;
constexpr float MARKER_PULSE_SCALE = 1.1f;
constexpr float MARKER_PULSE_TIME = 1.5f;
constexpr LerpScale::CustomLerp AFFORDABLE_PULSE{.pulsateSpeed = 2.8f, .pulsateCount = 0, .scaleIncrease = 0.2f};

// Cancelling and returning to scale 1 comes first in both cases, so a repeated call neither stacks
// a second pulse nor starts from a half-grown size. A marker that is switched off gets no pulse,
// even when enabled is true.
void ToggleIconAnimations(GameObject& marker, bool enabled) {
  Tween::CancelAll(marker);
  marker.SetLocalScale(1);
  if (enabled && marker.IsActiveSelf()) Tween::Scale(marker, MARKER_PULSE_SCALE, MARKER_PULSE_TIME).PingPong();
}

}  // namespace

AnimalTypes ShopItemButton::AnimalType() const { return animalData ? animalData->AnimalType() : AnimalTypes::None; }
RectTransform& ShopItemButton::Rect() const { return RectTransform::Of(Object()); }
GameObject& ShopItemButton::Icon() const { return icon->Object(); }
DesignerEvent<>& ShopItemButton::OnClick() const { return button->onClick; }

// The price tag is a button of its own that passes its taps on to OnClick. This listener sits on
// priceButton, so it survives the RemoveAll calls on OnClick.
void ShopItemButton::OnCreate() { priceButton->onClick.Add(this, &ShopItemButton::OnPriceButtonClick); }
void ShopItemButton::OnPriceButtonClick() const { OnClick().Raise(); }

void ShopItemButton::OnEnable() {
  // OnDisable stops only the two markers, so whatever a hint left on the icon and the highlight is
  // wiped here.
  ResetColorAndScale();
  ToggleIconAnimations(*keyMarker, true);
  ToggleIconAnimations(*chefHatIcon, true);
}

void ShopItemButton::OnDisable() {
  ToggleIconAnimations(*keyMarker, false);
  ToggleIconAnimations(*chefHatIcon, false);
}

void ShopItemButton::SetAnimalData(const Asset<AnimalSpawnData>& entry, Offer offer) {
  animalData = entry;
  const AnimalTypes kind = entry->AnimalType();
  const bool exists = AnimalDataManager::Instance().AnimalExists(kind);
  const bool isAdult = AnimalDataManager::Instance().AnimalExists(kind, AnimalLifeTypes::Adult);
  // Owning beats selling: an offer with both isPurchasableInShop and isPurchased set gives isOwned
  // true and isForSale false, so there is no price and a tap teleports.
  const bool isOwned = exists || offer.isPurchased;
  const bool isForSale = offer.isPurchasableInShop && !isOwned;

  icon->SetSprite(isAdult ? entry->GrownUp() : entry->Egg());
  icon->Rectangle().SetAnchoredPosition(initButtonPosition);
  if (isAdult) icon->Rectangle().SetSize(grownUpIconSizeDelta);
  SetIconColor(exists || isForSale ? FULL_COLOR : inactiveIconColor);
  keyMarker->SetActive(offer.showKey && !isAdult);
  chefHatIcon->SetActive(offer.showHat && !isOwned);
  ShowPrice(isForSale);
  notification->InitNotification(NotificationKeys::ShopAnimal(kind), NotificationType::Misc);
  // Has to follow SetIconColor above, because it replaces that tint when the adult is in this
  // room.
  UpdateTeleportStatus();

  // A button can be given a new entry, so the old listeners go first; otherwise one tap would
  // teleport twice.
  OnClick().RemoveAll();
  if (isOwned) OnClick().Add(this, &ShopItemButton::Teleport);
  OnClick().Add(this, [this] { notification->TryRemoveNotification(); });
}

void ShopItemButton::ShowPrice(bool isForSale) {
  priceButton->Object().SetActive(isForSale);
  if (!isForSale) return;
  priceLabel->SetText(std::to_string(animalData->Price()));
  // An earlier call may have left a pulse running, so it is ended before the scale is reset.
  // Having exactly the price is enough: 50 coins for a price of 50 pulses.
  priceButtonScaler->EndLerp();
  priceButtonScaler->Object().SetLocalScale(1);
  if (PlayerDataManager::Instance().Coins() >= animalData->Price())
    priceButtonScaler->StartCustomLerp(AFFORDABLE_PULSE);
}

void ShopItemButton::SetKeySprite(const Asset<Sprite>& sprite, bool hasShadow) const {
  keyImage->SetSprite(sprite);
  shadowImage->SetSprite(sprite);
  shadowImage->Object().SetActive(hasShadow);
}

void ShopItemButton::SetIconColor(Color color) {
  // Kept as well as shown, because ResetColorAndScale restores the icon from it.
  iconColor = color;
  icon->SetColor(color);
}

void ShopItemButton::UpdateTeleportStatus() {
  if (const Ref<AnimalBehaviour> adult = RoomBase::Instance().AnimalsManager().FindAnimalByType(AnimalType())) {
    SetIconColor(adult->CanBeTeleported() ? FULL_COLOR : inactiveIconColor);
  }
}

void ShopItemButton::Teleport() const {
  RoomBase& room = RoomBase::Instance();
  if (const auto tutorial = TeleportTutorial::Current(); tutorial && tutorial->IsRunning()) {
    // In the tutorial the creature goes to the spot the tutorial names, and its shop closes only
    // if the move worked. The return below holds either way, so nothing is tracked and no popup is
    // closed.
    if (room.AnimalsManager().MoveAnimalOnscreen(AnimalType(), tutorial->GetSpawnPosition(), true))
      tutorial->CloseShop();
    return;
  }
  if (TempDataManager::Instance().AnimalMergingInProgress == AnimalType()) return;
  // A failed move leaves the popup open and counts as no use.
  if (!room.AnimalsManager().MoveAnimalOnscreen(AnimalType(), true)) return;
  TrackingManager::Instance().TrackTeleportUsage(room.RoomID());
  room.PopupsManager().CloseActivePopup();
}

void ShopItemButton::Deactivate() {
  SetIconColor(inactiveIconColor);
  // Teleport and the notification listener go too. Call this after SetAnimalData, which would add
  // them again.
  OnClick().RemoveAll();
}

// The highlight grows from mergeHintInitScale to mergeHintScale while it fades in, and the icon
// bounces meanwhile. The end of the icon's tween, not of the highlight's, starts FadeHighlight.
void ShopItemButton::PlayMergeHintAnimation() {
  GameObject& highlight = mergeHintHighlight->Object();
  Tween::CancelAll(highlight);
  highlight.SetActive(true);
  highlight.SetLocalScale(mergeHintInitScale);
  Tween::Scale(highlight, mergeHintScale, MERGE_HINT_ANIM_DURATION).Ease(EaseType::easeOutSine);
  Tween::Alpha(mergeHintHighlight, 1, MERGE_HINT_ANIM_DURATION);
  Tween::Scale(icon, buttonHintScale, MERGE_HINT_ANIM_DURATION)
      .Ease(EaseType::easeOutQuad)
      .PingPong(HINT_BOUNCES)
      .OnComplete(this, &ShopItemButton::FadeHighlight);
}

void ShopItemButton::FadeHighlight() const {
  Tween::Alpha(mergeHintHighlight, 0, MERGE_HINT_ANIM_DURATION);
  Tween::Scale(mergeHintHighlight, mergeHintInitScale, MERGE_HINT_ANIM_DURATION).Ease(EaseType::easeOutSine);
}

void ShopItemButton::ShowKeyHint() {
  if (!keyMarker->IsActiveSelf()) return;
  // The idle pulse scales the same marker, so it has to stop before the hint's bounce and is
  // started again once that is over.
  ToggleIconAnimations(*keyMarker, false);
  Tween::Scale(keyMarker, keyHintScale, MERGE_HINT_ANIM_DURATION)
      .Ease(EaseType::easeOutQuad)
      .PingPong(HINT_BOUNCES)
      .OnComplete(this, [this] { ToggleIconAnimations(*keyMarker, true); });
  // PlayMergeHintAnimation does not cancel tweens on the icon itself; without this a quick second
  // hint would bounce from a size in between.
  ResetColorAndScale();
  PlayMergeHintAnimation();
  SoundController::Instance().PlayUISound(UISounds::NotEnough);
}

void ShopItemButton::ResetColorAndScale() {
  Tween::CancelAll(icon);
  Tween::CancelAll(mergeHintHighlight);
  icon->SetColor(iconColor);
  icon->Object().SetLocalScale(1);
  mergeHintHighlight->Object().SetActive(false);
}
