/*
 * Fills a fixed row of tool slots with the sorted records of the chosen make-up type, and slides
 * the strip of type buttons in and out. Init comes first, because it loads the per-type cache that
 * SelectMakeupType reads; with nothing cached, that call hides every slot. Clicks from buttons and
 * tools arrive through events held only between OnEnable and OnDisable.
 */
#include "game/activities/makeup/MakeUpPanelController.h"

#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/activities/makeup/tools/MakeUpTool.h"
#include "game/core/audio/SoundController.h"
#include "game/skins/cache/MakeUpSkinsCacheManager.h"

REGISTER(MakeUpTypeButton)
REGISTER(MakeUpPanelController)

namespace {

constexpr float PANEL_MOVE_DURATION = 0.45f;
constexpr float SHOW_BUTTON_DELAY = 0.1f;
constexpr size_t MAX_ITEMS_IN_COLUMN = 4;

}  // namespace

bool MakeUpTypeButton::Interactable() const { return button->IsInteractable(); }

void MakeUpTypeButton::SetInteractable(bool value) { button->SetInteractable(value); }

void MakeUpTypeButton::OnEnable() {
  button->onClick.Add(this, [this] { OnTypeButtonClick.Raise(makeUpType); });
}

void MakeUpTypeButton::OnDisable() {
  if (button) button->onClick.Remove(this);
}

void MakeUpPanelController::OnLoaded() {
  // Init picks a button by chance, so it needs at least one.
  if (makeupTypeButtons.empty()) throw BadContent("the panel has no type button");
}

void MakeUpPanelController::OnCreate() { initPanelPosition = panelTransform->AnchoredPosition(); }

void MakeUpPanelController::OnEnable() {
  for (const auto& tool : makeupTools) tool->OnToolClick.Add(this, &MakeUpPanelController::SelectMakeupTool);
  for (const auto& button : makeupTypeButtons) {
    button->OnTypeButtonClick.Add(this, &MakeUpPanelController::SelectMakeupType);
  }
}

void MakeUpPanelController::OnDisable() {
  for (const auto& tool : makeupTools) {
    if (tool) tool->OnToolClick.Remove(this);
  }
  for (const auto& button : makeupTypeButtons) {
    if (button) button->OnTypeButtonClick.Remove(this);
  }
}

void MakeUpPanelController::Init() {
  LoadToolsData();
  SelectMakeupType(Random::Pick(makeupTypeButtons)->Type());
}

void MakeUpPanelController::LoadToolsData() {
  for (const auto& button : makeupTypeButtons) {
    auto& tools = toolsDataCache[button->Type()];
    tools = MakeUpSkinsCacheManager::Instance().LoadItemsDataByType(button->Type());
    // Stable, so tools of equal order keep the order in which they were loaded.
    std::ranges::stable_sort(tools, {}, [](const Asset<MakeUpToolData>& tool) { return tool->order; });
  }
}

void MakeUpPanelController::UnloadToolsData() {
  // The slots let go of their sprites before those are unloaded.
  for (const auto& tool : makeupTools) tool->ClearData();
  for (const auto& [type, tools] : toolsDataCache) {
    for (const Asset<MakeUpToolData>& tool : tools) Resources::Unload(tool->toolSprite);
  }
  toolsDataCache.clear();
}

void MakeUpPanelController::SelectMakeupType(MakeUpType type) {
  currentType = type;
  // Relies on currentType being set already: the chosen type's button is the one left off.
  SetUIButtonsInteractable(true);
  for (const auto& button : makeupTypeButtons) button->SetChosen(button->Type() == type);

  const auto& records = toolsDataCache[type];
  for (size_t i = 0; i < makeupTools.size(); i++) {
    MakeUpTool& tool = *makeupTools[i];
    if (i >= records.size()) {
      // With 6 records and 8 slots, slots 6 and 7 end here. Having no data also keeps ShowTools
      // from bringing them back.
      tool.ClearData();
      tool.Show(false);
      continue;
    }
    // The remainder is the row: slot 5 is row 1 of the second column. The data must be set before
    // the animation, which reads its scale.
    tool.SetData(records[i], static_cast<int>(i % MAX_ITEMS_IN_COLUMN));
    tool.Show(true);
    tool.PlayScaleInAnimation(float(i) * SHOW_BUTTON_DELAY);
  }
  // The exchange yields the old flag, so the first selection, made by Init, is silent and later
  // ones click.
  if (std::exchange(isButtonSoundPlayed, true)) SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void MakeUpPanelController::SetUIButtonsInteractable(bool areEnabled) {
  for (const auto& button : makeupTypeButtons) button->SetInteractable(areEnabled && button->Type() != currentType);
}

void MakeUpPanelController::ShowTools(bool areEnabled) {
  for (const auto& tool : makeupTools) {
    if (tool != currentTool && tool->Data()) tool->Show(areEnabled);
  }
}

void MakeUpPanelController::ShowMakeupSelectionPanel(bool isEnabled) {
  // Drops a slide still under way, so that hiding and returning do not pull against each other.
  Tween::CancelAll(panelTransform);
  SetUIButtonsInteractable(isEnabled);
  if (isEnabled) {
    currentTool = nullptr;
    panelTransform->Object().SetActive(true);
    Tween::MoveAnchoredY(panelTransform, initPanelPosition.y, PANEL_MOVE_DURATION).Ease(EaseType::easeOutSine);
  } else {
    // The object stays active until the slide ends, or the strip would vanish at once.
    Tween::MoveAnchoredY(panelTransform, panelHidePosition->AnchoredPosition().y, PANEL_MOVE_DURATION)
        .OnComplete(this, [this] { panelTransform->Object().SetActive(false); });
  }
}
