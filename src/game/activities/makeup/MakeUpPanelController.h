#pragma once

#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/skins/data/MakeUpToolData.h"

class Button;
class MakeUpTool;
class RectTransform;

class MakeUpTypeButton : public Component {
 public:
  MakeUpType Type() const { return makeUpType; }
  bool Interactable() const;
  void SetInteractable(bool value);
  void SetChosen(bool isChosen) { chosenMark->SetActive(isChosen); }

  void OnEnable() override;
  void OnDisable() override;

  Event<MakeUpType> OnTypeButtonClick;

 private:
  MakeUpType makeUpType = MakeUpType::Eyelids;
  Ref<Button> button;
  Ref<GameObject> chosenMark;
  DESIGNER_FIELDS(MakeUpTypeButton, Component, makeUpType, button, chosenMark)
};

// The strip of make-up types, and the slots that show the chosen type's tools.
class MakeUpPanelController : public Component {
 public:
  // Opens on a type by chance.
  void Init();
  void UnloadToolsData();
  // A slot that the type has no tool for is hidden; a tool that has no slot is not offered.
  void SelectMakeupType(MakeUpType type);
  void ReloadCurrentTools() { SelectMakeupType(currentType); }

  // The one in use, which ShowTools leaves alone. It is forgotten when the strip comes back.
  Ref<MakeUpTool> CurrentTool() const { return currentTool; }
  void SetCurrentTool(Ref<MakeUpTool> tool) { currentTool = tool; }
  void ShowTools(bool areEnabled);
  void ShowMakeupSelectionPanel(bool isEnabled);

  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // A finger has picked up this tool.
  Event<MakeUpTool&> OnItemClick;

 private:
  void LoadToolsData();
  void SelectMakeupTool(MakeUpTool& tool) { OnItemClick.Raise(tool); }
  void SetUIButtonsInteractable(bool areEnabled);

  std::vector<Ref<MakeUpTool>> makeupTools;  // Column by column, from the top.
  std::vector<Ref<MakeUpTypeButton>> makeupTypeButtons;
  Ref<RectTransform> panelTransform;
  Ref<RectTransform> panelHidePosition;

  std::map<MakeUpType, std::vector<Asset<MakeUpToolData>>> toolsDataCache;
  MakeUpType currentType = MakeUpType::Eyelids;
  Ref<MakeUpTool> currentTool;
  Vec2 initPanelPosition{0};
  bool isButtonSoundPlayed = false;
  SHOWN_STATE(currentType, currentTool)
  DESIGNER_FIELDS(MakeUpPanelController, Component, makeupTools, makeupTypeButtons, panelTransform, panelHidePosition)
};
