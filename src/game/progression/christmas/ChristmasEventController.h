#pragma once

#include <deque>
#include <memory>

#include "game/progression/christmas/ChristmasConsumableGiftsDataManager.h"
#include "game/progression/christmas/ChristmasGiftsManagerBase.h"

class AdventCalendar;
class ChristmasConsumableGiftSequenceController;
class ChristmasDecoration;
class ChristmasPartyController;
class ToyChristmasTree;

// Christmas in a room of the house: it turns the calendar's gifts into decorations, coins, presents and the egg, and
// keeps the two parties. Outside the event the room destroys it. See docs/christmas.md.
class ChristmasEventController : public ChristmasGiftsManagerBase {
 public:
  // Before the room places its toys and its creatures.
  void Init(RoomID room) override;
  void Unload(bool forceDestroy) override;
  void SetReferencesAndUnlockCalendar(ToyChristmasTree& tree);
  // The room's initial span, widened to take in its decorations.
  Vec2 GetDecorationsMinMax() const;
  // The parts of the decorations that stand on the floor among the toys, such as the snowmen.
  std::vector<Ref<GameObject>> StandingDecorations() const;
  void UpdateOnAspectChange() const;

  ChristmasPartyController& PartyController() const;
  ChristmasConsumableGiftSequenceController& ConsumableGiftsSequenceController() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void UnlockChristmasGift(const Gift& giftData) override;
  void InstantiateLoadedDecoration(const Asset<Template>& decoration) override;
  void SpawnChristmasDecoration(const ChristmasDecorationGiftData& data) override;

 private:
  void InitConsumableGifts();
  void UnlockCalendarToy();
  void UpdateCalendarToy(bool forceSpawn) const;
  void OnCalendarClose();
  void GiveEgg() const;

  void SpawnChristmasTree(const ChristmasDecorationGiftData& data);
  void SpawnChristmasTreeDecoration(const ChristmasDecorationGiftData& data);
  void ShowTreeDecorations(bool playAnimation) const;
  // What arrives behind the open calendar is kept at scale 0 until that closes.
  void EnqueueUnlockedGift(ChristmasDecoration& decoration);
  void ShowUnlockedGifts(bool focusOnUnlockedGift);

  Ref<AdventCalendar> adventCalendar;
  Ref<ChristmasConsumableGiftSequenceController> consumableGiftsSequenceController;
  Ref<ChristmasPartyController> partyController;
  Asset<Template> spawnFX;

  std::unique_ptr<ChristmasConsumableGiftsDataManager> consumableGiftsDataManager;
  Ref<ToyChristmasTree> christmasTree;           // The toy, which is only a place until the first day is opened.
  Ref<ChristmasDecoration> christmasTreeObject;  // The fir on it.
  std::vector<Ref<ChristmasDecoration>> spawnedObjects;
  std::vector<Ref<ChristmasDecoration>> treeDecorations;
  std::deque<Ref<ChristmasDecoration>> giftsSpawningQueue;
  bool isTreeDecorationsSequenceShown = false;  // Some came before the fir, and pop in after it.
  SHOWN_STATE(christmasTreeObject, spawnedObjects, treeDecorations)
  DESIGNER_FIELDS(ChristmasEventController, ChristmasGiftsManagerBase, adventCalendar,
                  consumableGiftsSequenceController, partyController, spawnFX)
};
