/*
 * Writes objects of the scene as text. DescribeScenes starts from the top objects of each loaded
 * scene and DescribeTree from one object; both leave the work to Describe, which appends the
 * object, its components and then its children to a single string, two spaces deeper at each
 * level. DescribePlace shares only the part about screen areas.
 */
#include "playtest/inspect/Tree.h"

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "playtest/inspect/Inspection.h"
#include "playtest/inspect/Reach.h"
#include "playtest/inspect/ScreenArea.h"

namespace Playtest {
namespace {

constexpr size_t LONGEST_VALUE = 100;

std::string DescribeRect(const Rect& pixels) {
  const Vec2 min = pixels.Min() / Screen::Size();
  const Vec2 max = pixels.Max() / Screen::Size();
  // Pixels count from the bottom but the text from the top, so max.y gives the upper edge. On a
  // screen 1000 high, 600 to 900 reads as 0.100 to 0.400.
  return fmt::format("{:.3f},{:.3f}..{:.3f},{:.3f}", min.x, 1 - max.y, max.x, 1 - min.y);
}

std::string DescribeAreas(const GameObject& object) {
  const auto drawn = DrawnArea(object);
  const auto touch = TouchedArea(object);
  std::string text;
  if (drawn) text += "  drawn " + DescribeRect(*drawn);
  // Compares the texts and not the numbers, so two areas that look the same at three decimals are
  // told once.
  if (HasSize(touch) && (!drawn || DescribeRect(*touch) != DescribeRect(*drawn)))
    text += "  touch " + DescribeRect(*touch);
  return text;
}

std::string DescribeComponent(const Component& component) {
  std::string text = fmt::format("@{}{}", component.TypeOf().name, component.IsEnabled() ? "" : " (disabled)");
  const Node fields = component.Inspect();
  for (const Node& field : fields.Entries()) {
    // The mark after the class name already tells whether it is enabled.
    if (field.Key() == "enabled" || field.IsNull()) continue;
    const std::string value = TextOf(field);
    // The precision cuts the text: of 130 plain letters the first 100 are kept and dots follow,
    // while exactly 100 stay whole without dots.
    text += fmt::format(" {}={:.{}}{}", field.Key(), value, LONGEST_VALUE, value.size() > LONGEST_VALUE ? "..." : "");
  }
  return text;
}

void Describe(const GameObject& object, const std::string& indent, std::string& text) {
  // Ends the whole branch, as nothing below an inactive object is active in the hierarchy.
  if (!object.IsActiveInHierarchy()) return;
  const Vec3 position = object.Position();
  text += fmt::format("{}{}  at [{:.2f}, {:.2f}, {:.2f}]{}\n", indent, object.Name(), position.x, position.y,
                      position.z, DescribeAreas(object));
  for (const auto& component : object.Components()) {
    if (component->IsAlive()) text += fmt::format("{}  {}\n", indent, DescribeComponent(*component));
  }
  for (const Ref<GameObject>& child : object.Children()) Describe(*child, indent + "  ", text);
}

}  // namespace

std::string DescribePlace(const GameObject& object) {
  return object.Path() + (DrawnArea(object) ? "" : "  draws nothing") + DescribeAreas(object);
}

std::string DescribeTree(const GameObject& root) {
  std::string text;
  Describe(root, "", text);
  return text;
}

std::string DescribeScenes() {
  std::string text;
  for (const Ref<Scene>& scene : SceneManager::Instance().LoadedScenes()) {
    if (scene->Root().ChildCount() == 0) continue;
    // Written before the objects are looked at, so a scene whose objects are all inactive still
    // gets its heading.
    text += scene->Name().empty() ? "kept across scenes\n" : fmt::format("scene {}\n", scene->Name());
    for (const Ref<GameObject>& top : scene->Root().Children()) Describe(*top, "  ", text);
  }
  return text;
}

}  // namespace Playtest
