#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Singleton.h"
#include "game/activities/ClothType.h"
#include "game/core/data/Saved.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/flying/LevelType.h"

class ClothData;

// The one hat that waits in the rooms' items panel.
struct FlyingGameHatData {
  int IsUnlocked = 0;
  LevelType Type = LevelType::Ocean;
  RECORD_FIELDS(IsUnlocked, Type)
};

// The flying game's lasting progress, and what its map and its runs tell each other.
class FlyingGameDataManager : public Singleton<FlyingGameDataManager> {
 public:
  NAMED_MEMBER_ENUM(SavedDataKeys, FlyingGameLevelType, FlyingGameLevelIndex, FlyingGameHatData, FlyingGameClothesData,
                    FlyingGameDifficultyMultiplier, FlyingGameCurentLevelAttempt)
  static constexpr AnimalTypes FLYING_GAME_ANIMAL = AnimalTypes::Parrot;

  static constexpr float MIN_DIFFICULTY = 0.75f;
  static constexpr float MAX_DIFFICULTY = 1.25f;

  // The furthest area and level reached. A damaged file reads as the nearest that the game writes: one of the four
  // areas, an index of 0 or more (its upper end is the level list's, RepairProgress), a multiplier of 0.75 to 1.25.
  ::LevelType LevelType() const;
  void SetLevelType(::LevelType value) { levelType.Set(value); }
  int LevelIndex() const { return std::max(0, levelIndex.Get()); }
  void SetLevelIndex(int value) { levelIndex.Set(value); }
  int CurentLevelAttempt() const { return curentLevelAttempt.Get(); }
  void SetCurentLevelAttempt(int value) { curentLevelAttempt.Set(value); }
  float DifficultyMultiplier() const;
  void SetDifficultyMultiplier(float value);

  // It replaces any other hat that waits. The bonus run has none.
  void UnlockHat(::LevelType type);
  // The area of the hat that waits, if one does.
  std::optional<::LevelType> IsHatUnlocked() const;
  // Once a creature wears it.
  void ResetHatData();

  void UnlockClothes(const std::vector<Asset<ClothData>>& clothes);
  // True for an item that has been won here.
  bool IsClothLocked(ClothType type, const std::string& name) const;

  // The rest is not saved. The area is Demo until the map chooses one.
  ::LevelType SelectedLevelType() const { return selectedLevelType; }
  void SetSelectedLevelType(::LevelType type) { selectedLevelType = type; }
  bool HasEnteredBonusLevel() const { return hasEnteredBonusLevel; }
  void SetHasEnteredBonusLevel(bool entered) { hasEnteredBonusLevel = entered; }

  int SelectedLevelIndex = 0;
  // Each of these is cleared by whoever acts on it.
  bool IsCommandOverride = false;
  bool HasUnlockedNewLevel = false;
  bool HasUnlockedHat = false;
  bool HasUnlockedClothes = false;
  bool IsHatShownInPopup = false;
  // The island whose clothes were won last, for the map's gift.
  ::LevelType WonClothesArea = ::LevelType::Ocean;

 private:
  using Key = SavedDataKeys;

  Saved<::LevelType> levelType{Key::FlyingGameLevelType};
  Saved<int> levelIndex{Key::FlyingGameLevelIndex};
  Saved<FlyingGameHatData> hatData{Key::FlyingGameHatData};
  Saved<OrderedMap<ClothType, std::vector<std::string>>> clothesData{Key::FlyingGameClothesData};
  Saved<int> curentLevelAttempt{Key::FlyingGameCurentLevelAttempt};
  ::LevelType selectedLevelType = ::LevelType::Demo;
  bool hasEnteredBonusLevel = false;
};
