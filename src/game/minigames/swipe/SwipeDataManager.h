#pragma once

#include "engine/base/Singleton.h"
#include "game/core/data/Saved.h"

// The swipe game's lasting progress: the level that comes next in its endless sequence, and how full its gift bar is.
// The steps and their levels are kept for testers' commands; play goes by the sequence alone.
class SwipeDataManager : public Singleton<SwipeDataManager> {
 public:
  NAMED_MEMBER_ENUM(SwipeDataKeys, SwipeMinigameProgressStep, SwipeMinigameLevel, SwipeGiftProgress,
                    SwipeEndlessLevelId)

  int SwipeGameProgressStep() const { return progressStep.Get(); }
  void SetSwipeGameProgressStep(int value) { progressStep.Set(value); }
  int SwipeGameLevel() const { return level.Get(); }
  void SetSwipeGameLevel(int value) { level.Set(value); }

  // From 0 to below 1. A saved value that is no number, or lies outside, reads as an empty bar.
  float GiftProgress() const;
  void SetGiftProgress(float value) { giftProgress.Set(value); }

  int EndlessLevelID() const { return endlessLevelID.Get(); }
  void SetEndlessLevelID(int value) { endlessLevelID.Set(value); }
  // The level to play of a sequence of `count`. One saved outside it (a changed table, a damaged value) starts the
  // sequence again, and is saved so, for the next win to move on from.
  int EndlessLevelIDWithin(int count);

 private:
  Saved<int> progressStep{SwipeDataKeys::SwipeMinigameProgressStep};
  Saved<int> level{SwipeDataKeys::SwipeMinigameLevel};
  Saved<double> giftProgress{SwipeDataKeys::SwipeGiftProgress};
  Saved<int> endlessLevelID{SwipeDataKeys::SwipeEndlessLevelId};
};
