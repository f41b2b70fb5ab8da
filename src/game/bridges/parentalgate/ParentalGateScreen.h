#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Canvas;
class CanvasGroup;
class RectTransform;
class Text;

namespace Quobblix {

// One slot of the typed year: a dot while it is empty, else its digit.
class ParentalGateInputDisplayView : public Component {
 public:
  void DisplayInput(std::string_view character);

 private:
  Ref<GameObject> dot;
  Ref<Text> text;
  DESIGNER_FIELDS(ParentalGateInputDisplayView, Component, dot, text)
};

class ParentalGateInputDisplayController : public Component {
 public:
  // Slot i shows the text's i-th character, or nothing when the text is shorter.
  void DisplayInput(std::string_view text);

 private:
  std::vector<Ref<ParentalGateInputDisplayView>> views;
  DESIGNER_FIELDS(ParentalGateInputDisplayController, Component, views)
};

// The year-of-birth gate in front of what is for parents: a scene of its own over the current one, with a number pad.
// Four digits that make an age from 18 to 120 pass it; any other four, or closing it, fail it. The caller hears once.
class ParentalGateScreen : public Component {
 public:
  using Callback = std::function<void(bool passed)>;

  static constexpr const char* LANDSCAPE_SCENE = "Parental_Gate_Screen";
  static constexpr const char* PORTRAIT_SCENE = "Parental_Gate_Screen_Portrait";
  static constexpr const char* BLOCKER = "Popups/BlockerPopup";

  // Ignored while a gate is open, in either orientation: that caller never hears.
  static void Open(Callback callback);
  // The scene for the screen as it is now turned.
  static std::string SceneName();

  void NumberButtonClicked(int digit);
  void DeleteButtonClicked();
  void Close();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnFadedOut();

  Ref<Canvas> rootCanvas;
  Ref<RectTransform> popupRectTransform;
  Ref<CanvasGroup> allAreaCanvasGroup;
  Ref<ParentalGateInputDisplayController> inputDisplayController;
  int minimumAge = 18;
  int maximumAge = 120;
  int currentYear = 0;
  std::string inputYear;
  // The scene this screen came with, which is the one to unload whichever way the screen is turned by then.
  std::string sceneName;
  bool closing = false;
  DESIGNER_FIELDS(ParentalGateScreen, Component, rootCanvas, popupRectTransform, allAreaCanvasGroup,
                  inputDisplayController)
  DESIGNER_ACTIONS(&ParentalGateScreen::NumberButtonClicked, &ParentalGateScreen::DeleteButtonClicked,
                   &ParentalGateScreen::Close)
};

}  // namespace Quobblix
