#include "game/core/popups/PopupsManager.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"

REGISTER(PopupsManager)

// The walks over `popups` go over a copy, because a popup's listeners may remove one.

PopupsManager::PopupsMap PopupsManager::BuildMap() const {
  PopupsMap map;
  for (const PopupKeyValue& entry : popups) {
    if (!map.emplace(entry.popupType, entry.popup).second) {
      throw BadContent(fmt::format("the popup {} is registered twice", EnumName(entry.popupType)));
    }
  }
  return map;
}

void PopupsManager::Init() {
  if (popupsMap) return;
  popupsMap = BuildMap();
  // A popup is not seen coming, as a toy is: its first opening would have to wait for its pictures. Out of season
  // nothing opens the advent calendar, and its pictures would only take memory.
  const bool christmas = ChristmasEventDataManager::Instance().IsChristmasEventEnabled();
  for (const PopupKeyValue& entry : popups) {
    if (entry.popupType == Popups::AdventCalendar && !christmas) continue;
    for (const Ref<Image>& image : entry.popup->Object().GetComponentsInChildren<Image>(Inactive::Include)) {
      if (image->GetSprite()) image->GetSprite()->GetTexture()->KeepAtHand();
    }
  }
}

void PopupsManager::OnEnable() {
  for (const PopupKeyValue& entry : popups) entry.popup->OnPopupClose.Add(this, &PopupsManager::OnPopupClosed);
}

void PopupsManager::OnDisable() {
  for (const PopupKeyValue& entry : popups) {
    if (entry.popup) entry.popup->OnPopupClose.Remove(this);
  }
}

void PopupsManager::OnPopupClosed() {
  activePopup = nullptr;
  OnHide.Raise();
}

Ref<PopupController> PopupsManager::FindPopup(Popups type) {
  Init();
  const auto found = popupsMap->find(type);
  return found != popupsMap->end() ? found->second : nullptr;
}

Ref<PopupController> PopupsManager::ShowPopup(Popups type) {
  Ref<PopupController> shown;
  for (const PopupKeyValue& entry : std::vector(popups)) {
    if (entry.popupType == type) {
      shown = entry.popup;
    } else {
      entry.popup->ForceClose();
    }
  }
  activePopup = shown;
  if (shown) {
    shown->Object().SetActive(true);
    OnShow.Raise();
  }
  return shown;
}

Ref<PopupController> PopupsManager::ShowMatching(Popups type, const TypeInfo& popupClass) {
  Ref<PopupController> shown;
  for (const PopupKeyValue& entry : std::vector(popups)) {
    const bool matches = entry.popup->PopupType() == type && entry.popup->TypeOf().Is(popupClass);
    entry.popup->Object().SetActive(matches);
    if (matches) shown = entry.popup;
  }
  activePopup = shown;
  if (shown) OnShow.Raise();
  return shown;
}

// A listener of the close may have shown another popup, which then stays the active one.
void PopupsManager::CloseActivePopup() {
  const Ref<PopupController> closing = activePopup;
  if (closing) closing->Close();
  if (activePopup == closing) activePopup = nullptr;
}

void PopupsManager::HideAll() {
  for (const PopupKeyValue& entry : std::vector(popups)) entry.popup->ForceClose();
}

void PopupsManager::RemovePopup(Popups type) {
  const Ref<PopupController> popup = FindPopup(type);
  if (!popup) return;
  if (popup == activePopup) {
    popup->ForceClose();
    activePopup = nullptr;
  }
  std::erase_if(popups, [type](const PopupKeyValue& entry) { return entry.popupType == type; });
  popupsMap->erase(type);
  popup->Object().Destroy();
}
