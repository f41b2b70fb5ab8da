#pragma once

#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"

// Where a finger has to go, in pixels from the screen's bottom left.
namespace Playtest {

// Where the object takes touches; for one that takes none, what it draws, or just its place. Nothing if no camera
// looks at it.
std::optional<Rect> TouchedArea(const GameObject& object);
// The centre of its touch area, if that is on screen.
std::optional<Vec2> ReachablePoint(const GameObject& object);
// The nearest point to that centre where a finger would touch the object itself, and not a gift box, a toy or another
// creature that lies over it. Nothing if all of it that is on screen is covered.
std::optional<Vec2> UncoveredPoint(const GameObject& object);
// As that, but the object also takes a finger everywhere within MARGIN pixels of the point, so that another that is
// on its way over it cannot come under the finger before the game sees it.
std::optional<Vec2> UncoveredPoint(const GameObject& object, float margin);

bool AnswersTouches(const GameObject& object);
// The reachable points of all that answers touches.
std::vector<Vec2> TouchablePoints();
bool IsOnInterface(Vec2 pixel);
// Whether a finger here would touch nothing but the room itself.
bool IsBare(Vec2 pixel);

}  // namespace Playtest
