/*
 * Fixes one cut of the screen before any time passes, then takes turns between running frames
 * through the Play and cropping a screenshot to that cut. Because the cut stays put, the cells
 * share one size and show one place, even if the subject walks away.
 */
#include "playtest/game/Film.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "playtest/Play.h"
#include "playtest/inspect/Finder.h"
#include "playtest/inspect/ScreenArea.h"

namespace Playtest {
namespace {

constexpr int COLUMNS = 4;
constexpr int ROWS = 3;
constexpr int MOMENTS = COLUMNS * ROWS;
constexpr float LONGEST_CELL_SIDE = 480;
constexpr int GAP = 6;
constexpr Color32 PAPER{40, 34, 48, 255};
// A close-up leaves its subject room to move.
constexpr float CLOSE_UP_ROOM = 1.8f;
constexpr float SMALLEST_CLOSE_UP = 160;

// A part of the screen in whole pixels.
struct Cut {
  glm::ivec2 corner;
  glm::ivec2 size;
};

Cut CloseUp(const Target& subject) {
  const Ref<GameObject> object = FindObject(subject);
  const auto drawn = object ? DrawnArea(*object) : std::nullopt;
  const Vec2 center = drawn ? drawn->Center() : Aim(subject);
  // A subject drawn 200 by 100 pixels gets a side of 200 * 1.8 = 360; one of 50 by 20 would get 90
  // and is raised to 160.
  const float extent = drawn ? std::max(drawn->Size().x, drawn->Size().y) * CLOSE_UP_ROOM : Screen::Size().y / 2;
  const Vec2 size = glm::min(Vec2(std::max(extent, SMALLEST_CLOSE_UP)), Screen::Size());
  // Near an edge the cut is pushed inwards. Its size was capped at the screen's before, so the
  // upper bound cannot fall below zero.
  return {glm::clamp(center - size / 2.f, Vec2(0), Screen::Size() - size), size};
}

}  // namespace

Bitmap FilmSheet(Play& play, double seconds, const std::optional<Target>& subject) {
  play.RunningGame();
  const Cut cut = subject ? CloseUp(*subject) : Cut{{0, 0}, Screen::Size()};
  // A cut of 1280 by 720 is scaled by 0.375 to 480 by 270; a small one is enlarged.
  const glm::ivec2 cell = glm::round(Vec2(cut.size) * (LONGEST_CELL_SIDE / std::max(cut.size.x, cut.size.y)));
  const glm::ivec2 stride = cell + GAP;
  Bitmap sheet(COLUMNS * stride.x + GAP, ROWS * stride.y + GAP, PAPER);

  int framesDone = 0;
  for (int moment = 0; moment < MOMENTS; ++moment) {
    // Counted from the start, so that rounding does not add up: over one second the frames due are
    // 0, 5, 11, 16 and so on to 60.
    const int framesDue = FramesIn(seconds * moment / (MOMENTS - 1));
    play.Frames(framesDue - std::exchange(framesDone, framesDue));
    const Bitmap picture = play.RunningGame().Screenshot().Cropped(cut.corner.x, cut.corner.y, cut.size.x, cut.size.y);
    // The sheet's rows count upwards, so moment 0 goes to row 2, the top one.
    const int rowFromBottom = ROWS - 1 - moment / COLUMNS;
    sheet.Paste(picture.Scaled(cell.x, cell.y), GAP + moment % COLUMNS * stride.x, GAP + rowFromBottom * stride.y);
  }
  return sheet;
}

}  // namespace Playtest
