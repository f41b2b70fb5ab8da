#pragma once

#include <memory>

#include "engine/reflect/Fields.h"
#include "game/rooms/core/RoomID.h"

class GameObject;

// What a box holds. ItemLevel and Beach hold a toy won in a mini-game; ClothesRack holds the demasking machine.
NAMED_ENUM(GiftboxType, Coins, ItemLevel, MatchingMachine, ClothesRack, Wardrobe, MakeUpMirror, Kitchen, Beach,
           BeachBed)

// A gift that waits to be opened.
struct GiftData {
  // Only for the kinds that are shown where they were first put.
  float x = 0;
  float z = 0;
  GiftboxType type = GiftboxType::Coins;
  int coinAmount = 0;
  int giftIndex = 0;  // For a toy won in a mini-game: the value of its toy type.
  RoomID scene = RoomID::Main;
  RoomAreas area = RoomAreas::Room;
  RECORD_FIELDS(x, z, type, coinAmount, giftIndex, scene, area)

  Ref<GameObject> go = nullptr;  // Its box, while one is shown.

  RoomDestination Destination() const { return {scene, area}; }
  // Wherever the two lie.
  bool HoldsSameAs(const GiftData& other) const {
    return type == other.type && coinAmount == other.coinAmount && giftIndex == other.giftIndex;
  }
};

// Held by the gift list and by its box.
using SharedGift = std::shared_ptr<GiftData>;
