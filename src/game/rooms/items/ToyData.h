#pragma once

#include <optional>

#include "engine/assets/Resources.h"
#include "game/progression/gifts/GiftData.h"
#include "game/rooms/items/ToyTypes.h"

class Template;

// A toy's record: which template it is, and where it and its gift box stand. It lies beside the template, and the
// rooms find it by its class, so that no list names all toys.
class ToyDataBase : public Resource {
 public:
  Vec3 ToyPosition() const { return toyPosition; }
  float GiftXOffset() const { return giftXOffset; }
  float GiftZOffset() const { return giftZOffset.value_or(GIFT_ROW_Z - toyPosition.z); }
  // How far the toy and its box make way for the decorations: nothing outside the Christmas event.
  Vec3 SeasonalOffset() const;
  const AssetPath<Template>& LoadPath() const { return loadPath; }
  RoomID Room() const { return room; }

 protected:
  RoomID room = RoomID::Main;

 private:
  // Where a box stands that is given no depth offset.
  static constexpr float GIFT_ROW_Z = -0.4f;

  Vec3 toyPosition{0};
  std::optional<float> giftZOffset;
  float giftXOffset = 0;
  Vec3 positionOffset{0};
  AssetPath<Template> loadPath;
  DESIGNER_FIELDS(ToyDataBase, Resource, toyPosition, giftZOffset, giftXOffset, positionOffset, loadPath)
};

template <class T, RoomID ROOM = RoomID::Main>
class ToyData : public ToyDataBase {
 public:
  using Type = T;

  ToyData() { room = ROOM; }
  T ToyType() const { return toyType; }

 private:
  T toyType{};
  INLINE_DESIGNER_FIELDS(ToyData, ToyDataBase, toyType)
};

class AnimalUnlockableToyData : public ToyData<ToyUnlockedByAnimalType> {
 public:
  int UnlockRequirement() const { return numberOfAnimals; }
  ::GiftboxType GiftboxType() const { return giftbox; }

 private:
  int numberOfAnimals = 0;
  ::GiftboxType giftbox = ::GiftboxType::Wardrobe;
  DESIGNER_FIELDS(AnimalUnlockableToyData, ToyData, numberOfAnimals, giftbox)
};

// A toy that stands in both rooms has a record for each.
class SpecialUnlockableToyData : public ToyData<SpecialUnlockableItems> {
  DESIGNER_FIELDS(SpecialUnlockableToyData, ToyData, room)
};

class JumperUnlockableToyData : public ToyData<UnlockableItemType> {
  DESIGNER_FIELDS(JumperUnlockableToyData, ToyData)
};

class MatchingGameUnlockableToyData : public ToyData<SecondRoomUnlockableItemType, RoomID::Second> {
  DESIGNER_FIELDS(MatchingGameUnlockableToyData, ToyData)
};

class BeachGameUnlockableToyData : public ToyData<BeachUnlockableItemType, RoomID::Second> {
  DESIGNER_FIELDS(BeachGameUnlockableToyData, ToyData)
};
