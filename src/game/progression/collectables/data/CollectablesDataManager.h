#pragma once

#include <vector>

#include "engine/base/Singleton.h"
#include "game/core/data/Saved.h"
#include "game/creatures/AnimalTypes.h"

NAMED_ENUM(CollectableTypes, PortalStar, BeachShell, EggRewardsSticker)

// How far the player has come with one reward egg.
struct EggRewardsPlayerData {
  bool IsEggUnlocked = false;  // It has been won.
  bool IsEggSpawned = false;   // It has been shown in a room.
  std::vector<bool> CollectedStickers;
  RECORD_FIELDS(IsEggUnlocked, IsEggSpawned, CollectedStickers)
};

// The portal's stars, the beach's shells and the reward eggs' stickers. Every change is written through at once.
//
// The lists hold the room spots and the colouring pictures that still hide one. They are empty both before anything
// was hidden and after all was found; the player data tells the two apart.
class CollectablesDataManager : public Singleton<CollectablesDataManager> {
 public:
  NAMED_MEMBER_ENUM(SavedDataKeys, AvailableStars, AvailableDrawingStars, CollectedJumperPortalStar,
                    CollectedBasketballPortalStar, EggRewardAnimalData, AvailableBeachShells,
                    AvailableDrawingBeachShells, CollectedMergeBeachShell)
  using Indexes = std::vector<int>;

  CollectablesDataManager();

  const Indexes& AvailablePortalStars() const { return availablePortalStars.Get(); }
  void SetAvailablePortalStars(Indexes spots) { availablePortalStars.Set(std::move(spots)); }
  const Indexes& AvailableDrawingPortalStars() const { return availableDrawingPortalStars.Get(); }
  void SetAvailableDrawingPortalStars(Indexes pictures) { availableDrawingPortalStars.Set(std::move(pictures)); }
  bool CollectedJumperPortalStar() const { return collectedJumperPortalStar.Get(); }
  void SetCollectedJumperPortalStar(bool value) { collectedJumperPortalStar.Set(value); }
  bool CollectedBasketballPortalStar() const { return collectedBasketballPortalStar.Get(); }
  void SetCollectedBasketballPortalStar(bool value) { collectedBasketballPortalStar.Set(value); }
  // Those still to be found.
  int GetTotalPortalStarsCount() const;
  // Never once the portal's creature exists.
  bool HasPortalStars() const;
  bool SpawnPortalStarInBasketball() const;
  bool HasDrawingMiniGamePortalStars() const { return !AvailableDrawingPortalStars().empty(); }
  bool CollectedPortalStarsInMiniGames() const;

  // Shells count only while the beach is locked.
  const Indexes& AvailableBeachShells() const { return availableBeachShells.Get(); }
  void SetAvailableBeachShells(Indexes spots) { availableBeachShells.Set(std::move(spots)); }
  const Indexes& AvailableDrawingBeachShells() const { return availableDrawingBeachShells.Get(); }
  void SetAvailableDrawingBeachShells(Indexes pictures) { availableDrawingBeachShells.Set(std::move(pictures)); }
  bool CollectedMergeBeachShell() const { return collectedMergeBeachShell.Get(); }
  void SetCollectedMergeBeachShell(bool value) { collectedMergeBeachShell.Set(value); }
  int GetTotalBeachShellsCount() const;
  bool SpawnMergeBeachShell() const;
  bool HasDrawingMiniGameBeachShells() const;
  bool CollectedBeachShellsInMiniGames() const;

  // These throw for a kind that is no reward.
  static std::string GetEggRewardAnimalDataKey(AnimalTypes type);
  const OrderedMap<AnimalTypes, EggRewardsPlayerData>& EggRewardAnimalsData() const { return eggRewardAnimals; }
  void SetEggRewardAnimalUnlocked(AnimalTypes animalType);
  void SetEggRewardAnimalSpawned(AnimalTypes animalType);
  // 0 until the egg is won.
  int GetUnlockedStickersCount(AnimalTypes animalType) const;
  bool IsEggRewardsStickerUnlocked(AnimalTypes animalType, int index) const;
  // The first sticker fixes how many there are; one beyond that changes nothing.
  void SetEggRewardsStickerUnlocked(AnimalTypes animalType, int index, int maxClickableStickers);
  void ClearEggRewardsData();

 private:
  using Key = SavedDataKeys;

  void SaveEggReward(AnimalTypes animalType) const;

  Saved<bool> collectedJumperPortalStar{Key::CollectedJumperPortalStar};
  Saved<bool> collectedBasketballPortalStar{Key::CollectedBasketballPortalStar};
  Saved<Indexes> availablePortalStars{Key::AvailableStars};
  Saved<Indexes> availableDrawingPortalStars{Key::AvailableDrawingStars};
  Saved<bool> collectedMergeBeachShell{Key::CollectedMergeBeachShell};
  Saved<Indexes> availableBeachShells{Key::AvailableBeachShells};
  Saved<Indexes> availableDrawingBeachShells{Key::AvailableDrawingBeachShells};
  OrderedMap<AnimalTypes, EggRewardsPlayerData> eggRewardAnimals;
};
