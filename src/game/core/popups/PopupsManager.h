#pragma once

#include <map>

#include "game/core/input/InputBlocker.h"
#include "game/core/popups/PopupController.h"

// A scene's popups. It shows one at a time, and while it does the world takes no touches.
class PopupsManager : public InputBlocker {
 public:
  struct PopupKeyValue {
    Popups popupType = Popups::AdSkipEggHatching;
    Ref<PopupController> popup;
    std::string name;  // only a label
    RECORD_FIELDS(popupType, popup, name)
  };

  // Runs by itself at the start, or at the first look-up before that.
  void Init();
  bool IsInitialized() const { return popupsMap.has_value(); }
  bool IsBlocking() const override { return static_cast<bool>(activePopup); }
  Ref<PopupController> ActivePopup() const { return activePopup; }

  // Closes the others, with their events. Empty when no such popup is registered.
  Ref<PopupController> ShowPopup(Popups type);
  // Switches the others off without any event. Empty when no T of that type is registered.
  template <class T>
  Ref<T> TryShowPopup(Popups type) {
    return ShowMatching(type, T::StaticType()).template As<T>();
  }
  template <class T>
  Ref<T> TryGetPopupOfType(Popups type) {
    return FindPopup(type).template As<T>();
  }
  // Throws when the type is not registered.
  PopupController& GetPopup(Popups type) { return *FindPopup(type); }

  void CloseActivePopup();
  void HideAll();
  // Destroys it too.
  void RemovePopup(Popups type);

  void OnLoaded() override { BuildMap(); }
  void OnEnable() override;
  void OnStart() override { Init(); }
  void OnDisable() override;

  Event<> OnShow;
  // Whenever a registered popup closes, also one that was opened behind the manager's back.
  Event<> OnHide;

 private:
  using PopupsMap = std::map<Popups, Ref<PopupController>>;

  PopupsMap BuildMap() const;
  Ref<PopupController> FindPopup(Popups type);
  Ref<PopupController> ShowMatching(Popups type, const TypeInfo& popupClass);
  void OnPopupClosed();

  std::vector<PopupKeyValue> popups;
  std::optional<PopupsMap> popupsMap;
  Ref<PopupController> activePopup;
  DESIGNER_FIELDS(PopupsManager, InputBlocker, popups)
  DESIGNER_ACTIONS(&PopupsManager::ShowPopup, &PopupsManager::CloseActivePopup, &PopupsManager::HideAll)
  SHOWN_STATE(activePopup, IsBlocking())
};
