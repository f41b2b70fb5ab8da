#pragma once

#include <memory>

#include "game/skins/CustomizationSkinsManagerBase.h"

// Every room, and every other scene that shows dressed creatures, has one: the template skins/RoomSkins.
class CustomizationSkinsManager : public CustomizationSkinsManagerBase {
 public:
  CustomizationSkinsManager();
  ~CustomizationSkinsManager() override;

 private:
  void InitSkinsItemsManagers() override;
  ClothSkinsManager& ClothesManager() const override;
  MakeUpSkinsManager& MakeUpManager() const override;

  struct Managers;
  Managers& Created() const;

  std::unique_ptr<Managers> managers;
  DESIGNER_FIELDS(CustomizationSkinsManager, CustomizationSkinsManagerBase)
};
