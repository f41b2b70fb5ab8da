/*
 * Keeps saved progress within its range as it is read, and sees that neither a waiting hat nor a
 * won cloth is recorded twice.
 */
#include "game/minigames/flying/FlyingGameDataManager.h"

#include <cmath>

#include "game/skins/data/ClothData.h"

LevelType FlyingGameDataManager::LevelType() const {
  // Relies on the enum's order, with the areas running from Ocean up to Candy.
  return std::clamp(levelType.Get(), ::LevelType::Ocean, ::LevelType::Candy);
}

float FlyingGameDataManager::DifficultyMultiplier() const {
  const double saved = SavedData::GetDouble(EnumName(Key::FlyingGameDifficultyMultiplier), 1);
  // std::clamp lets NaN through, so a value that is not finite becomes 1 first. A saved 3 reads as
  // 1.25.
  return std::clamp(std::isfinite(saved) ? static_cast<float>(saved) : 1.f, MIN_DIFFICULTY, MAX_DIFFICULTY);
}

void FlyingGameDataManager::SetDifficultyMultiplier(float value) {
  SavedData::SetDouble(EnumName(Key::FlyingGameDifficultyMultiplier), value);
}

void FlyingGameDataManager::UnlockHat(::LevelType type) {
  // With no hat waiting the optional is empty and differs from every type, so the hat is given.
  // The same area's hat again only clears the popup flag.
  IsHatShownInPopup = type <= ::LevelType::Candy && IsHatUnlocked() != type;
  if (!IsHatShownInPopup) return;
  HasUnlockedHat = true;
  hatData.Set({.IsUnlocked = 1, .Type = type});
}

std::optional<LevelType> FlyingGameDataManager::IsHatUnlocked() const {
  return hatData->IsUnlocked > 0 ? std::optional(hatData->Type) : std::nullopt;
}

void FlyingGameDataManager::ResetHatData() {
  HasUnlockedHat = false;
  IsHatShownInPopup = false;
  hatData.Set({});
}

void FlyingGameDataManager::UnlockClothes(const std::vector<Asset<ClothData>>& clothes) {
  clothesData.Edit([&](auto& won) {
    for (const Asset<ClothData>& cloth : clothes) {
      // True means already won, so completing an island again adds no second entry.
      if (!IsClothLocked(cloth->Type(), cloth->Name())) won[cloth->Type()].push_back(cloth->Name());
    }
  });
  HasUnlockedClothes = true;
}

bool FlyingGameDataManager::IsClothLocked(ClothType type, const std::string& name) const {
  return std::ranges::count(clothesData->GetOr(type), name) > 0;
}
