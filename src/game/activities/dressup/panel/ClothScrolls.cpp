#include "game/activities/dressup/panel/ClothScrolls.h"

#include "engine/base/routines/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/activities/dressup/DressUpControllerBase.h"
#include "game/activities/dressup/panel/ClothesPanelControllerBase.h"

REGISTER(ClothPanelScrollController)
REGISTER(ClothItemScroll)
REGISTER(ClothSetScroll)
REGISTER(ClothTypeScroll)

void ClothPanelScrollController::OnCreate() {
  next->WhilePointerDown.Add(this, &ClothPanelScrollController::OnMoveDown);
  previous->WhilePointerDown.Add(this, &ClothPanelScrollController::OnMoveUp);
}

void ClothPanelScrollController::ToggleScroll(bool isEnabled) {
  next->SetEnabled(isEnabled);
  previous->SetEnabled(isEnabled);
  scroll->View().SetVertical(isEnabled);
}

float ClothPanelScrollController::GetInitialContentSize() const {
  float size = 0;
  for (int index = 0; index < std::min(scroll->MinElementCount(), GetItemCount()); ++index) size += CellHeight(index);
  return size;
}

void ClothPanelScrollController::MoveContent(float direction) {
  RectTransform& content = scroll->View().Content();
  const float distance = scrollSpeed * Time::Delta() * SCROLL_SPEED_MULTIPLIER;
  content.SetAnchoredY(content.AnchoredPosition().y + direction * distance);
}

void ClothPanelScrollController::Reload() {
  scroll->Load(this);
  for (const Ref<ClothPanelButton>& button : Buttons()) button->ContentParentTransform().SetLocalScale(0);
  StartRoutine(OnDataReloaded());
}

Routine ClothPanelScrollController::OnDataReloaded() {
  co_await NextFrame();
  OnDataReload.Raise();
}

void ClothItemScroll::InitData(const Clothes& clothes, std::string wornName) {
  itemName = std::move(wornName);
  buttonData = clothes;
  buttonData.insert(buttonData.begin(), removeButtonData);
  Reload();
}

void ClothItemScroll::Clear() {
  for (const Ref<ClothButton>& button : scroll->Cells<ClothButton>()) button->ClearData();
  scroll->Clear();
  buttonData.clear();
}

void ClothItemScroll::SetItemName(std::string name) {
  itemName = std::move(name);
  for (const Ref<ClothButton>& button : scroll->Cells<ClothButton>()) {
    button->SetInteractable(button->ItemName() != itemName);
  }
}

float ClothItemScroll::SetCell(GameObject& cell, int index) {
  const Asset<ClothData>& cloth = buttonData.at(index);
  ClothButton& button = *cell.GetComponent<ClothButton>();
  controller->AddClothButtonCallback(button);
  button.SetInteractable(cloth->Name() != itemName);
  button.SetData(cloth, cloth->iconCustomMaxSize > 0 ? cloth->iconCustomMaxSize : controller->MaxIconSize());
  return CellHeight(index);
}

void ClothSetScroll::InitData(const Sets& sets) {
  const auto removeEntry = std::make_shared<ClothSetData>();
  removeEntry->InitFromClothData(*removeButtonData);
  buttonData = sets;
  buttonData.insert(buttonData.begin(), removeEntry);
  Reload();
}

void ClothSetScroll::Clear() {
  for (const Ref<ClothSetButton>& button : scroll->Cells<ClothSetButton>()) button->UnloadData();
  scroll->Clear();
  buttonData.clear();
}

float ClothSetScroll::SetCell(GameObject& cell, int index) {
  ClothSetButton& button = *cell.GetComponent<ClothSetButton>();
  controller->AddClothSetCallback(button);
  button.SetData(buttonData.at(index));
  return CellHeight(index);
}

void ClothTypeScroll::OnLoaded() {
  if (buttonDataHolder->buttonData.empty()) throw BadContent("a wardrobe needs a group of clothes to open on");
  for (const ClothTypeButtonData& record : buttonDataHolder->buttonData) {
    if (!typeButtonIcons.Find(record.id)) throw BadContent("the button " + record.name + " has no icon");
  }
}

float ClothTypeScroll::SetCell(GameObject& cell, int index) {
  const ClothTypeButtonData& record = buttonDataHolder->buttonData.at(index);
  const DressUpControllerBase& screen = controller->DressUpController();
  // Any set may hold something that takes the mask away.
  const bool endangersMask =
      screen.HasMask() && (record.types.empty() || std::ranges::any_of(record.types, [&](ClothType type) {
                             return screen.NeedToRemoveMask(type);
                           }));
  ClothTypeButton& button = *cell.GetComponent<ClothTypeButton>();
  button.SetData(record, endangersMask, screen.DressUpType(), *typeButtonIcons.Find(record.id));
  button.SetInteractable(record.types != controller->CurrentTypes());
  controller->SetTypeButtonCallback(button);
  return buttonHeight;
}
