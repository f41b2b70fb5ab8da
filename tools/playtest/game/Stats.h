#pragma once

#include <string>
#include <vector>

#include "playtest/game/Game.h"

namespace Playtest {

// The figures of a stretch of frames. Those behind a loading screen are counted apart.
class Stats {
 public:
  // A play draws nothing unless it must, and the first frame drawn after such ones does at once what they had left
  // undone: it finds and decodes every picture in sight, and may open the window. The game draws every frame, and never
  // meets such a frame: `afterUndrawn` leaves it out of the figures.
  explicit Stats(bool afterUndrawn);
  // Call it after each frame.
  void Add(const FrameCost& cost);
  // One line of JSON.
  std::string Report() const;

 private:
  std::vector<double> updateMs;
  std::vector<double> frameMs;
  std::vector<double> drawCalls;
  double mostThreadMs = 0;  // of one frame outside loading screens
  double loadMs = 0;        // of the loading screen that shows now
  double longestLoadMs = 0;
  double mostMemoryKb = 0;
  bool skipsNext;
};

}  // namespace Playtest
