#pragma once

#include "engine/base/Singleton.h"
#include "game/core/data/Saved.h"

// The merge game's lasting progress.
class MergeDataManager : public Singleton<MergeDataManager> {
 public:
  NAMED_MEMBER_ENUM(MergeDataKeys, MergeMinigameLevel, MergesHighscores)

  // The next to be played: 0 is the tutorial, and the number of levels means the endless mode.
  int MergeGameLevel() const { return mergeGameLevel.Get(); }
  void SetMergeGameLevel(int value) { mergeGameLevel.Set(value); }
  int MergesHighscore() const { return mergesHighscore.Get(); }
  void SetMergesHighscore(int value) { mergesHighscore.Set(value); }

 private:
  Saved<int> mergeGameLevel{MergeDataKeys::MergeMinigameLevel};
  Saved<int> mergesHighscore{MergeDataKeys::MergesHighscores};
};
