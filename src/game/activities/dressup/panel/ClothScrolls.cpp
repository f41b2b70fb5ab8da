/*
 * Runs the scrolling columns of the clothes panel. A column takes in its entries and calls Reload,
 * which has the recycling list fill its cells through SetCell, shrinks them to nothing and raises
 * OnDataReload a frame later. SetCell ties each cell to the panel's controller, which also
 * supplies shared settings such as the open group. After each frame's updates, a column with a row
 * height fits its view to whole rows and eases a resting list onto one.
 */
#include "game/activities/dressup/panel/ClothScrolls.h"

#include <algorithm>
#include <cmath>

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
  // Adds up only the first cells, as many as the list's minimum or fewer if there are fewer
  // entries. Three rows of 200 give 600.
  for (int index = 0; index < std::min(scroll->MinElementCount(), GetItemCount()); ++index) size += HeightOf(index);
  return size;
}

void ClothPanelScrollController::OnLateUpdate() {
  if (rowHeight <= 0) return;
  FitWholeRows();
  RestOnARow();
}

void ClothPanelScrollController::FitWholeRows() {
  const float column = RectTransform::Of(Object()).Height();
  // Room for the arrows is taken off at both ends before the rows are counted. A column of 1000
  // with arrows of 186 and rows of 200 has 628 left, so it shows 3 rows with a margin of 200. One
  // row is kept even where none would fit.
  const int rows = std::max(1, static_cast<int>((column - 2 * arrowsHeight) / rowHeight));
  const float margin = (column - static_cast<float>(rows) * rowHeight) / 2;
  // The view is only set again once the margin has changed by half a unit or more, not on every
  // frame.
  if (std::abs(margin - fitted) < 0.5f) return;
  fitted = margin;
  scroll->View().Viewport().SetOffsets({0, margin}, {0, -margin});
}

void ClothPanelScrollController::RestOnARow() {
  // Slower than this, in units a second, a list that was let go is at rest.
  constexpr float RESTING = 60;
  // The share of the way to the row that is left after a second.
  constexpr float LEFT_AFTER_A_SECOND = 0.0001f;
  ScrollView& view = scroll->View();
  // The player's hand and a list still coasting come first; pulling towards a row now would work
  // against them.
  if (next->IsPointerDown() || previous->IsPointerDown() || view.IsDragging() ||
      std::abs(view.Velocity().y) > RESTING) {
    return;
  }
  RectTransform& content = view.Content();
  const float top = content.AnchoredPosition().y;
  const float most = std::max(0.f, content.Height() - view.Viewport().Height());
  // The nearest row, but never past the end of the list. With rows of 200, an offset of 330 goes
  // to 400, or to 350 if that is as far as the content can move.
  const float row = std::clamp(std::round(top / rowHeight) * rowHeight, 0.f, most);
  if (std::abs(row - top) < 0.5f) {
    // Close enough to land exactly, which ends the easing; it would otherwise only creep nearer.
    if (row != top) content.SetAnchoredY(row);
    return;
  }
  view.StopMovement();
  // Raising to the power of the elapsed time makes the pace the same at any frame rate. At 60
  // frames a second, about 86% of the gap is left after each frame. Unscaled time keeps it going
  // when the game's clock is slowed.
  content.SetAnchoredY(row + (top - row) * std::pow(LEFT_AFTER_A_SECOND, Time::UnscaledDelta()));
}

void ClothPanelScrollController::MoveContent(float direction) {
  RectTransform& content = scroll->View().Content();
  // At a scrollSpeed of 1, a held arrow moves the list 1000 units a second.
  const float distance = scrollSpeed * Time::Delta() * SCROLL_SPEED_MULTIPLIER;
  content.SetAnchoredY(content.AnchoredPosition().y + direction * distance);
}

void ClothPanelScrollController::Reload() {
  scroll->Load(this);
  // Must follow Load, which fills the cells and in doing so sets them to full size.
  for (const Ref<ClothPanelButton>& button : Buttons()) button->ContentParentTransform().SetLocalScale(0);
  StartRoutine(OnDataReloaded());
}

Routine ClothPanelScrollController::OnDataReloaded() {
  co_await NextFrame();
  OnDataReload.Raise();
}

void ClothItemScroll::InitData(const Clothes& clothes, std::string wornName) {
  // Set before Reload, because SetCell compares each item with it to mark the worn one.
  itemName = std::move(wornName);
  buttonData = clothes;
  // The entry that takes clothes off becomes index 0, so each item sits one place further on than
  // in the given list.
  buttonData.insert(buttonData.begin(), removeButtonData);
  Reload();
}

void ClothItemScroll::Clear() {
  // Cells let go of their items as well, or they would keep them loaded and still report their
  // names.
  for (const Ref<ClothButton>& button : scroll->Cells<ClothButton>()) button->ClearData();
  scroll->Clear();
  buttonData.clear();
}

void ClothItemScroll::SetItemName(std::string name) {
  itemName = std::move(name);
  // Only the cells now in the list are marked here; the others are marked when SetCell fills them.
  for (const Ref<ClothButton>& button : scroll->Cells<ClothButton>()) {
    button->SetInteractable(button->ItemName() != itemName);
  }
}

float ClothItemScroll::SetCell(GameObject& cell, int index) {
  const Asset<ClothData>& cloth = buttonData.at(index);
  ClothButton& button = *cell.GetComponent<ClothButton>();
  controller->AddClothButtonCallback(button);
  button.SetInteractable(cloth->Name() != itemName);
  // An item's own limit wins when it is above zero; otherwise the panel's applies.
  button.SetData(cloth, cloth->iconCustomMaxSize > 0 ? cloth->iconCustomMaxSize : controller->MaxIconSize());
  return HeightOf(index);
}

void ClothSetScroll::InitData(const Sets& sets) {
  // The entry is given as a single item, so a set is made from it to fit in the same list as the
  // real ones.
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
  return HeightOf(index);
}

void ClothTypeScroll::OnLoaded() {
  // Both checks run on loading because later code relies on them: SetCell uses the icon it finds
  // without testing it.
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
  // Groups are compared as whole lists, order included. An empty current group therefore marks the
  // sets' button as chosen.
  button.SetInteractable(record.types != controller->CurrentTypes());
  controller->SetTypeButtonCallback(button);
  return buttonHeight;
}
