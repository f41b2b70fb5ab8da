#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/framework/GamesList.h"

// The same key in two groups is two badges.
NAMED_ENUM(NotificationType, Misc, Clothes, Masks)
// A button that is the only one of its kind has the member's name as its key.
NAMED_ENUM(NotificationLocation, Mask, MaskSticker, GamesPanel, ShopAnimal, Wardrobe, ClothesTypes, ClothesItems,
           ClothesSets, AnimalShopButton, GamesPanelButton)
NAMED_ENUM(DressupNotificationLocation, Wardrobe, BeachWardrobe)

// The keys of the badges that come in families, for those who queue them and those who show them.
namespace NotificationKeys {

inline std::string Join(NotificationLocation location, const std::string& name) {
  return EnumName(location) + "_" + name;
}

// Misc.
inline std::string ShopAnimal(AnimalTypes kind) { return Join(NotificationLocation::ShopAnimal, EnumName(kind)); }
inline std::string Game(GamesList game) { return Join(NotificationLocation::GamesPanel, EnumName(game)); }

// Masks.
inline std::string Mask(int id) { return Join(NotificationLocation::Mask, std::to_string(id)); }
inline std::string MaskSticker(int id) { return Join(NotificationLocation::MaskSticker, std::to_string(id)); }

// Clothes. A category is a wardrobe's dress-up type and one of its buttons: "RegularDressup_3".
inline std::string ClothesCategory(const std::string& category) {
  return EnumName(NotificationLocation::ClothesTypes) + category;
}
inline std::string ClothesItem(const std::string& name) { return Join(NotificationLocation::ClothesItems, name); }
inline std::string ClothesSet(const std::string& name) { return Join(NotificationLocation::ClothesSets, name); }

}  // namespace NotificationKeys
