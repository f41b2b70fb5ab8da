/*
 * Drives the dress-up panel: a column of clothing groups beside the clothes of the chosen group,
 * or the outfit sets. OnEnable grows the panel with its columns locked, and OnPanelAppear then
 * unlocks them, selects the first group and fills the columns. A group click stores the group in
 * currentTypes and tells the screen, which answers with LoadClothType or LoadClothSets; an empty
 * group stands for the sets throughout. Item clicks go to the screen as well, after the group's
 * badge has been brought up to date. The two subclasses supply only the source of clothes and
 * sets, regular or beach.
 */
#include "game/activities/dressup/panel/ClothesPanelControllerBase.h"

#include "engine/animation/Tween.h"
#include "game/activities/dressup/DressUpControllerBase.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/progression/badges/NotificationDataManager.h"
#include "game/skins/cache/ClothSkinsCacheManager.h"

REGISTER(ClothesPanelControllerBase)
REGISTER(ClothesPanelController)
REGISTER(ClothesPanelControllerBeach)

namespace {

constexpr float APPEAR_TIME = 0.25f;
constexpr float BUTTON_SCALE_IN_TIME = 0.35f;
constexpr float BUTTON_DELAY_STEP = 0.075f;
// From this button on they are out of sight, and come together.
constexpr int SCALE_IN_ITEM_COUNT = 7;
constexpr float REMAINING_ITEM_SCALE_IN_TIME = 0.1f;

// Pops a column's buttons in one after another. The scale is zeroed at once, or a button would
// stand at full size until its delay ran out.
void ShowButtons(const ClothPanelScrollController& column) {
  int count = 0;
  for (const Ref<ClothPanelButton>& button : column.Buttons()) {
    const float inTurn = BUTTON_DELAY_STEP * static_cast<float>(count);
    // The increment comes after inTurn is computed, so the first button has no delay and the sixth
    // waits 5 * 0.075 = 0.375 s. The seventh raises count to 7, and from there on the delay is a
    // flat 0.1 s.
    const float delay = ++count >= SCALE_IN_ITEM_COUNT ? REMAINING_ITEM_SCALE_IN_TIME : inTurn;
    GameObject& content = button->ContentParentTransform();
    content.SetLocalScale(0);
    Tween::Scale(content, 1, BUTTON_SCALE_IN_TIME).Ease(EaseType::easeOutBounce).Delay(delay);
  }
}

bool IsUnlocked(const ClothData& cloth) {
  return PlayerDataManager::Instance().IsClothUnlocked(cloth.Type(), cloth.Name());
}

template <class T>
std::vector<Asset<T>> InOrder(std::vector<Asset<T>> entries) {
  // A stable sort, so entries that share an order value keep the sequence in which they were
  // loaded.
  std::ranges::stable_sort(entries, {}, [](const Asset<T>& entry) { return entry->order; });
  return entries;
}

// badgeKey turns an entry's name into its notification key, which lets clothes and sets share this
// check. An empty list has nothing new.
template <class T>
bool AnyIsNew(const std::vector<Asset<T>>& entries, std::string (*badgeKey)(const std::string&)) {
  return std::ranges::any_of(entries, [&](const Asset<T>& entry) {
    return NotificationDataManager::Instance().PendingNotificationExists(badgeKey(entry->Name()),
                                                                         NotificationType::Clothes);
  });
}

}  // namespace

DressUpControllerBase& ClothesPanelControllerBase::DressUpController() const { return *dressUpControllerBase; }

// A column animates its buttons whenever it reports a reload, so the methods that load data need
// not do it themselves.
void ClothesPanelControllerBase::OnCreate() {
  clothesScroll->OnDataReload.Add(this, [this] { ShowButtons(*clothesScroll); });
  clothSetScroll->OnDataReload.Add(this, [this] { ShowButtons(*clothSetScroll); });
  clothTypesScroll->OnDataReload.Add(this, &ClothesPanelControllerBase::OnTypeButtonInit);
}

// Nothing can be scrolled while the panel grows, and the set column stays hidden until
// LoadClothSets shows it.
void ClothesPanelControllerBase::OnEnable() {
  clothesScroll->ToggleScroll(false);
  clothTypesScroll->ToggleScroll(false);
  clothSetScroll->ToggleScroll(false);
  clothSetScroll->Object().SetActive(false);
  Object().SetLocalScale(0);
  Tween::Scale(this, 1, APPEAR_TIME)
      .Ease(EaseType::easeOutQuad)
      .OnComplete(this, &ClothesPanelControllerBase::OnPanelAppear);
}

// Drops a growth that is still running; the next OnEnable begins again from scale 0.
void ClothesPanelControllerBase::OnDisable() { Tween::CancelAll(this); }

void ClothesPanelControllerBase::OnPanelAppear() {
  panelLock->SetActive(false);
  clothesScroll->ToggleScroll(true);
  clothTypesScroll->ToggleScroll(true);
  clothSetScroll->ToggleScroll(true);
  // The group must be set before LoadClothType, which reads it from the field. front() needs at
  // least one group button in the data.
  currentTypes = clothTypesScroll->DataHolder().buttonData.front().types;
  LoadClothType(dressUpControllerBase->WornClothName(currentTypes));
  clothTypesScroll->Initialize();
}

void ClothesPanelControllerBase::OnTypeButtonInit() {
  ShowButtons(*clothTypesScroll);
  dressUpControllerBase->ShowHomeAndClothesRemoveButtons();
}

// Fills the column from currentTypes; the argument only says which cloth to mark as worn.
void ClothesPanelControllerBase::LoadClothType(const std::string& currentItemName) {
  Clothes clothes = FindClothes(currentTypes);
  // Special clothes stay hidden until they are unlocked. Clothes of any other unlock type are
  // listed even while locked.
  std::erase_if(clothes, [](const Asset<ClothData>& cloth) {
    return cloth->unlockType == ClothUnlockType::Special && !IsUnlocked(*cloth);
  });
  clothesScroll->InitData(InOrder(std::move(clothes)), currentItemName);
}

void ClothesPanelControllerBase::LoadClothSets() {
  clothSetScroll->Object().SetActive(true);
  clothSetScroll->InitData(InOrder(FindSets()));
}

void ClothesPanelControllerBase::UnloadSets() {
  clothSetScroll->Clear();
  clothSetScroll->Object().SetActive(false);
}

void ClothesPanelControllerBase::ToggleMaskWarnings(bool isEnabled) {
  for (const Ref<ClothTypeButton>& button : clothTypesScroll->ClothTypeButtons()) {
    button->ToggleMaskRemoveIcon(isEnabled);
  }
}

// Columns refill their buttons, so the same button can come here repeatedly. Removing the old
// subscription first keeps one click from being handled twice; the two methods below do the same.
void ClothesPanelControllerBase::AddClothButtonCallback(ClothButton& button) {
  button.OnClick.Remove(this);
  button.OnClick.Add(this, &ClothesPanelControllerBase::OnClothClick);
}

void ClothesPanelControllerBase::AddClothSetCallback(ClothSetButton& button) {
  button.OnClick.Remove(this);
  button.OnClick.Add(this, &ClothesPanelControllerBase::OnClothSetClick);
}

void ClothesPanelControllerBase::SetTypeButtonCallback(ClothTypeButton& button) {
  button.OnButtonClick.Remove(this);
  button.OnButtonClick.Add(this, &ClothesPanelControllerBase::OnClothTypeClick);
}

// Taken by value because the group is moved into currentTypes.
void ClothesPanelControllerBase::OnClothTypeClick(ClothGroup types) {
  currentTypes = std::move(types);
  for (const Ref<ClothTypeButton>& button : clothTypesScroll->ClothTypeButtons()) {
    // The chosen group's button stops reacting and the others become clickable again, so the group
    // on show cannot be picked twice in a row.
    button->SetInteractable(button->Types() != currentTypes);
  }
  // No types means the sets: the clothes are cleared here, while the sets are loaded later, when
  // the screen calls LoadClothSets.
  if (currentTypes.empty()) {
    ClearButtonData();
    dressUpControllerBase->OnSetButtonClick();
  } else {
    UnloadSets();
    dressUpControllerBase->ChangeClothType();
  }
}

void ClothesPanelControllerBase::OnClothClick(Asset<ClothData> cloth) {
  // The entry for wearing nothing has no badge, so it skips the badge check and leaves no cloth
  // marked.
  if (cloth->isRemoveEntry) {
    SoundController::Instance().PlayUISound(UISounds::Pop);
    dressUpControllerBase->RemoveCloth();
    UpdateClothesInteraction("");
    return;
  }
  CheckForCategoryNotificationRemove();
  dressUpControllerBase->ChangeCloth(*cloth);
  UpdateClothesInteraction(cloth->Name());
}

void ClothesPanelControllerBase::OnClothSetClick(Asset<ClothSetData> set) {
  // Taking everything off also leaves the badges alone.
  if (set->isRemoveEntry) return dressUpControllerBase->RemoveAllClothes(true);
  CheckForCategoryNotificationRemove();
  dressUpControllerBase->ApplySet(*set);
}

// A group's badge goes with that of its last new item. The key is cleared, as the button may be out of sight.
void ClothesPanelControllerBase::CheckForCategoryNotificationRemove() {
  // One new item in either column is enough to keep the group's badge. An item whose own key is
  // still pending at this point counts as new.
  if (AnyIsNew(clothesScroll->ButtonData(), NotificationKeys::ClothesItem)) return;
  if (AnyIsNew(clothSetScroll->ButtonData(), NotificationKeys::ClothesSet)) return;
  // A group may hold several types, and its first one is enough to find its button. The sets have
  // no type and use a fixed id.
  const int id = currentTypes.empty() ? ClothTypeButtonData::SETS_ID
                                      : clothTypesScroll->DataHolder().ButtonIdOf(currentTypes.front());
  const std::string key = ClothTypeButton::BadgeKey(dressUpControllerBase->DressUpType(), id);
  NotificationDataManager& badges = NotificationDataManager::Instance();
  if (!badges.PendingNotificationExists(key, NotificationType::Clothes)) return;
  badges.ClearNotification(key, NotificationType::Clothes);
  // The buttons read their badge again, since clearing the key does not go through them.
  for (const Ref<ClothTypeButton>& button : clothTypesScroll->ClothTypeButtons()) button->RefreshNotification();
}

Clothes ClothesPanelController::FindClothes(const ClothGroup& types) const {
  return ClothSkinsCacheManager::Instance().LoadRegularClothesByTypes(types);
}

ClothSetScroll::Sets ClothesPanelController::FindSets() const {
  // A part that is locked behind an ad or a special unlock withholds its whole set: with two free
  // parts and one locked ad part, the set is dropped. Parts of other unlock types do not hold a
  // set back.
  const auto isWithheld = [](const Asset<ClothData>& part) {
    return (part->unlockType == ClothUnlockType::Ad || part->unlockType == ClothUnlockType::Special) &&
           !IsUnlocked(*part);
  };
  ClothSetScroll::Sets sets = ClothSkinsCacheManager::Instance().LoadRegularClothSets();
  std::erase_if(sets, [&](const Asset<ClothSetData>& set) { return std::ranges::any_of(set->setParts, isWithheld); });
  return sets;
}

Clothes ClothesPanelControllerBeach::FindClothes(const ClothGroup& types) const {
  return ClothSkinsCacheManager::Instance().LoadBeachClothesByTypes(types);
}

// Beach sets are listed whatever the state of their parts.
ClothSetScroll::Sets ClothesPanelControllerBeach::FindSets() const {
  return ClothSkinsCacheManager::Instance().LoadBeachClothSets();
}
