#include "playtest/game/Pan.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/pointer/PointerSystem.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/rooms/camera/CameraMovement.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/inspect/Finder.h"
#include "playtest/inspect/Reach.h"
#include "playtest/inspect/ScreenArea.h"

namespace Playtest {
namespace {

// Of the view, in its middle. At the rim, buttons lie over things and a carried creature scrolls the room.
constexpr float COMFORTABLE = 0.6f;
constexpr float LONGEST_STROKE = 0.5f;
// Anything shorter would be a tap.
constexpr float SHORTEST_STROKE_PIXELS = 60;
constexpr float LEAST_PROGRESS_PIXELS = 8;
constexpr double STROKE_SECONDS = 0.4;
constexpr double GLIDE_SECONDS = 0.3;
constexpr int MOST_STROKES = 200;
// A stroke that gets nowhere has met the end, or has been caught by something. Another place tells which.
constexpr int MOST_STALLS = 3;
constexpr int GRID = 9;

// What can be dragged to bring an object into sight.
struct Pannable {
  Rect view;
  // 1 along each axis that moves.
  Vec2 axes{1, 0};
  bool isRoom = true;
  Ref<ScrollView> list;
};

Pannable PannableAround(const GameObject& object) {
  const Rect clip = ClipArea(object);
  for (Ref<GameObject> above = object.Parent(); above; above = above->Parent()) {
    const Ref<ScrollView> scroll = above->GetComponent<ScrollView>();
    if (!scroll || !object.IsInside(scroll->Content().Object())) continue;
    return {Intersection(clip, scroll->Viewport().ScreenRect()), Vec2(scroll->IsHorizontal(), scroll->IsVertical()),
            false, scroll};
  }
  return {.view = clip};
}

std::optional<Vec2> PlaceOf(Ref<GameObject> object) {
  const auto area = object ? TouchedArea(*object) : std::nullopt;
  return area ? std::optional(area->Center()) : std::nullopt;
}

// The next stroke; zero once the place is comfortably in view.
Vec2 StrokeFor(Vec2 place, const Pannable& pannable) {
  const Vec2 wanted = (pannable.view.Center() - place) * pannable.axes;
  const Vec2 longest = pannable.view.Size() * LONGEST_STROKE;
  if (glm::all(glm::lessThanEqual(glm::abs(wanted), pannable.view.Size() * COMFORTABLE / 2.f))) return Vec2(0);
  const Vec2 stroke = glm::clamp(wanted, -longest, longest);
  return stroke * std::max(1.f, SHORTEST_STROKE_PIXELS / glm::length(stroke));
}

// Whether a stroke from there moves the list: something on it may keep the drags that begin on it.
bool MovesList(Vec2 start, const Ref<ScrollView>& list) {
  for (Ref<GameObject> object = PointerSystem::Instance().HitAt(start); object; object = object->Parent()) {
    if (!object->GetComponents<DragHandler>().empty()) return list && object == Ref(&list->Object());
  }
  return false;
}

// Where that stroke can begin and stay in view, from the top down, since a room's walls are barer than its floor.
std::vector<Vec2> StartsFor(Vec2 stroke, const Pannable& pannable) {
  const Rect room = Rect::Around(pannable.view.Center() - stroke / 2.f, pannable.view.Size() - glm::abs(stroke));
  std::vector<Vec2> starts, caught;
  for (int row = GRID; row > 0; --row) {
    for (int column = 1; column <= GRID; ++column) {
      const Vec2 start = room.Min() + room.Size() * Vec2(column, row) / (GRID + 1.f);
      if (pannable.isRoom ? IsBare(start) : MovesList(start, pannable.list)) starts.push_back(start);
      if (!pannable.isRoom) caught.push_back(start);
    }
  }
  return starts.empty() ? caught : starts;
}

void Stroke(Play& play, Vec2 start, Vec2 stroke) {
  play.hand.Press(start);
  play.hand.MoveTo(start + stroke, STROKE_SECONDS);
  play.hand.Rest();
  play.hand.Release();
  play.Frames(FramesIn(GLIDE_SECONDS));
  play.RunningGame();
}

// The object is looked for anew after each stroke, since a list gives its cells new contents as it scrolls.
void Pan(Play& play, const std::function<Ref<GameObject>()>& find) {
  for (int strokes = 0, stalls = 0; strokes < MOST_STROKES && stalls < MOST_STALLS; ++strokes) {
    const auto before = PlaceOf(find());
    if (!before) break;
    const Pannable pannable = PannableAround(*find());
    const Vec2 stroke = StrokeFor(*before, pannable);
    if (stroke == Vec2(0)) break;
    const std::vector<Vec2> starts = StartsFor(stroke, pannable);
    if (starts.empty()) break;

    Stroke(play, starts[starts.size() * stalls / MOST_STALLS], stroke);
    const auto after = PlaceOf(find());
    if (after && glm::dot(*after - *before, glm::normalize(stroke)) >= LEAST_PROGRESS_PIXELS) continue;
    if (!after || ReachablePoint(*find())) break;
    ++stalls;
  }
}

}  // namespace

void PanTo(Play& play, const Target& target) {
  Pan(play, [&target] { return RequireObject(target); });
  Aim(target);
}

void PanTowards(Play& play, Ref<GameObject> object) {
  Pan(play, [object] { return object; });
}

// A finger that moves right takes the view left.
void PanToEnd(Play& play, bool left) {
  constexpr float LEAST_PROGRESS = 0.01f;
  // The rooms' camera, or that of another scene that is dragged as they are.
  const auto place = [] {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraMovement> movement = camera ? camera->Object().GetComponent<CameraMovement>() : nullptr;
    if (!movement) throw PlayFailure("a room", "none");
    return movement->PositionX();
  };
  const Pannable pannable{.view = Rect::Around(Screen::Size() / 2.f, Screen::Size())};
  const Vec2 stroke(pannable.view.width * LONGEST_STROKE * (left ? 1.f : -1.f), 0);
  for (int strokes = 0, stalls = 0; strokes < MOST_STROKES && stalls < MOST_STALLS; ++strokes) {
    const std::vector<Vec2> starts = StartsFor(stroke, pannable);
    if (starts.empty()) throw PlayFailure("a bare place to swipe from", "none");
    const float before = place();
    Stroke(play, starts[starts.size() * stalls / MOST_STALLS], stroke);
    if (std::abs(place() - before) < LEAST_PROGRESS) ++stalls;
  }
}

}  // namespace Playtest
