#include "playtest/commands/Condition.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/textures/Bitmap.h"
#include "playtest/Play.h"
#include "playtest/game/Stores.h"
#include "playtest/inspect/Finder.h"
#include "playtest/inspect/SceneState.h"
#include "playtest/inspect/ScreenArea.h"
#include "playtest/inspect/Tree.h"
#include "playtest/script/Comparison.h"
#include "playtest/script/Words.h"

namespace Playtest {
namespace {

// A game that is not running has no scene and no objects.
Condition InGame(Condition condition) {
  return [condition = std::move(condition)](Play& play) {
    return play.IsRunning() ? condition(play) : Finding{false, "the game is not running"};
  };
}

std::string DescribeLast(std::span<const std::string> entries) {
  constexpr size_t SHOWN = 5;
  if (entries.empty()) return "none since the launch";
  return fmt::format("the last were: {}", fmt::join(entries.last(std::min(SHOWN, entries.size())), " | "));
}

Condition InScene(Words& words) {
  return InGame([name = words.RestAsName("a scene's name")](Play&) { return CheckScene(name); });
}

// The rest of the line, which must name an object rather than a point.
Target ObjectTarget(Words& words) {
  Target target = Target::Parse(words.RestAsName("a target"));
  if (target.point) throw PlayFailure("an object", target.text);
  return target;
}

// Two objects, and a gap between them, a part of the screen's height.
struct TwoTargets {
  Target one;
  Target other;
  double gap = 0;
};

TwoTargets TwoObjectTargets(Words& words) {
  TwoTargets targets{Target::Parse(words.Next("a target")), Target::Parse(words.Next("a target"))};
  if (targets.one.point || targets.other.point) {
    throw PlayFailure("two objects", targets.one.point ? targets.one.text : targets.other.text);
  }
  if (!words.AtEnd()) targets.gap = words.NextFraction("a part of the screen's height");
  return targets;
}

Rect WholeScreen() { return Rect::FromMinMax(Vec2(0), Screen::Size()); }

// The box, grown on every side by the gap.
Rect Around(const Rect& area, double gap) {
  const Vec2 margin(static_cast<float>(gap) * Screen::Size().y);
  return Rect::FromMinMax(area.Min() - margin, area.Max() + margin);
}

template <bool MUST_BE_VISIBLE>
Condition Present(Words& words) {
  const Target target = ObjectTarget(words);
  return InGame([target](Play&) -> Finding {
    const Ref<GameObject> object = FindObject(target);
    if (!object) return {false, DescribeMissing(target)};
    return {!MUST_BE_VISIBLE || IsVisible(*object), DescribePlace(*object)};
  });
}

// It draws something, and all of it on screen: no edge of the screen cuts it. With a gap, a part of the screen's
// height, it stays at least that far from each edge.
Condition Whole(Words& words) {
  const Target target = Target::Parse(words.Next("a target"));
  if (target.point) throw PlayFailure("an object", target.text);
  const double gap = words.AtEnd() ? 0 : words.NextFraction("a part of the screen's height");
  return InGame([target, gap](Play&) -> Finding {
    const Ref<GameObject> object = FindObject(target);
    if (!object) return {false, DescribeMissing(target)};
    const auto area = DrawnArea(*object);
    const Rect screen = Around(WholeScreen(), -gap);
    const bool inside = HasSize(area) && Intersection(*area, screen).Min() == area->Min() &&
                        Intersection(*area, screen).Max() == area->Max();
    return {inside, DescribePlace(*object)};
  });
}

// It draws something, and nothing of it higher than a gap, a part of the screen's height, below the screen's top: what
// passes under the buttons there, wherever the view stands.
Condition Low(Words& words) {
  const Target target = Target::Parse(words.Next("a target"));
  if (target.point) throw PlayFailure("an object", target.text);
  const double gap = words.NextFraction("a part of the screen's height");
  return InGame([target, gap](Play&) -> Finding {
    const Ref<GameObject> object = FindObject(target);
    if (!object) return {false, DescribeMissing(target)};
    const auto area = DrawnArea(*object);
    return {HasSize(area) && area->Max().y <= (1 - gap) * Screen::Size().y, DescribePlace(*object)};
  });
}

// No edge of the screen cuts into any of the objects that it names: each is whole or draws nothing on screen.
Condition Uncut(Words& words) {
  const Target target = ObjectTarget(words);
  return InGame([target](Play&) -> Finding {
    const Rect screen = WholeScreen();
    int whole = 0;
    for (const Ref<GameObject>& object : FindObjects(target)) {
      const auto area = DrawnArea(*object);
      if (!HasSize(area) || !area->Overlaps(screen)) continue;
      if (Intersection(*area, screen).Min() != area->Min() || Intersection(*area, screen).Max() != area->Max()) {
        return {false, DescribePlace(*object)};
      }
      ++whole;
    }
    return {true, fmt::format("{} whole on screen", whole)};
  });
}

// Neither draws over the other: both draw something, and the boxes around what they draw do not meet. With a gap, a
// part of the screen's height, they stay at least so far apart.
Condition Apart(Words& words) {
  return InGame([targets = TwoObjectTargets(words)](Play&) -> Finding {
    const auto& [one, other, gap] = targets;
    const Ref<GameObject> first = FindObject(one);
    const Ref<GameObject> second = FindObject(other);
    if (!first || !second) return {false, DescribeMissing(first ? other : one)};
    const auto firstArea = DrawnArea(*first);
    const auto secondArea = DrawnArea(*second);
    const std::string found = DescribePlace(*first) + " | " + DescribePlace(*second);
    if (!HasSize(firstArea) || !HasSize(secondArea)) return {false, found};
    return {!Around(*firstArea, gap).Overlaps(*secondArea), found};
  });
}

// The first draws over none of those that the second names, of which at least one draws on screen; with a gap, as
// apart.
Condition Clear(Words& words) {
  return InGame([targets = TwoObjectTargets(words)](Play&) -> Finding {
    const auto& [one, others, gap] = targets;
    const Ref<GameObject> first = FindObject(one);
    if (!first) return {false, DescribeMissing(one)};
    const auto firstArea = DrawnArea(*first);
    if (!HasSize(firstArea)) return {false, DescribePlace(*first)};
    const Rect around = Around(*firstArea, gap);
    const Rect screen = WholeScreen();
    int seen = 0;
    for (const Ref<GameObject>& other : FindObjects(others)) {
      const auto area = DrawnArea(*other);
      if (!HasSize(area) || !area->Overlaps(screen)) continue;
      ++seen;
      if (around.Overlaps(*area)) return {false, DescribePlace(*first) + " | " + DescribePlace(*other)};
    }
    if (seen == 0) return {false, DescribeMissing(others)};
    return {true, fmt::format("{} | {} on screen", DescribePlace(*first), seen)};
  });
}

template <Store STORE>
Condition Stored(Words& words) {
  const std::string key = words.Next("a key");
  const auto comparison = words.AtEnd() ? std::nullopt : std::optional(Comparison::Parse(words));
  return [key, comparison](Play& play) -> Finding {
    const auto value = ReadStore(play, STORE, key);
    if (!value) return {false, "no such key"};
    return {!comparison || comparison->HoldsFor(*value), *value};
  };
}

Condition Field(Words& words) {
  const Target target = Target::Parse(words.Next("@Class.field"));
  if (target.field.empty()) throw PlayFailure("@Class.field", target.text);
  return InGame([target, comparison = Comparison::Parse(words)](Play&) -> Finding {
    const auto value = ReadField(target);
    if (!value) return {false, DescribeMissing(target)};
    return {comparison.HoldsFor(*value), *value};
  });
}

Condition Logged(Words& words) {
  return [text = words.Rest("a text")](Play& play) {
    return Finding{play.journal.HasMessage(text), DescribeLast(play.journal.Messages())};
  };
}

Condition Sounded(Words& words) {
  return [kind = words.Next("a kind of sound")](Play& play) {
    return Finding{play.journal.HasSound(kind), DescribeLast(play.journal.Sounds())};
  };
}

// What the screen keeps from frame to frame, painted again only where something changed, is what painting the whole
// frame anew gives, but for the edges of what crept by less than a quarter of a pixel and waits where it was painted:
// those may differ by that much, in that few pixels. Only frames that are drawn keep a picture: after `measure`.
constexpr int MOST_SHADE_APART = 96;
constexpr int PIXELS_PER_STRAY = 1000;

Condition Painted(Words&) {
  return InGame([](Play& play) -> Finding {
    const Bitmap whole = play.RunningGame().Screenshot();
    const Bitmap kept = Graphics::ScreenBuffer();
    if (kept.Width() != whole.Width() || kept.Height() != whole.Height()) return {false, "a picture of another size"};
    int differing = 0;
    int low = whole.Height(), high = -1, left = whole.Width(), right = -1;
    for (int y = 0; y < whole.Height(); ++y) {
      for (int x = 0; x < whole.Width(); ++x) {
        const Color32 a = whole.At(x, y), b = kept.At(x, y);
        if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= MOST_SHADE_APART) continue;
        ++differing;
        low = std::min(low, y), high = std::max(high, y), left = std::min(left, x), right = std::max(right, x);
      }
    }
    if (differing == 0) return {true, "the kept picture is the whole frame"};
    // The bitmap's rows run from the bottom; these are counted from the top, as in the pictures.
    const std::string where = fmt::format("{} pixels differ, within x {}..{}, y {}..{}", differing, left, right,
                                          whole.Height() - 1 - high, whole.Height() - 1 - low);
    if (differing <= whole.Width() * whole.Height() / PIXELS_PER_STRAY) return {true, where};
    play.SavePicture("kept", kept);
    return {false, where + " (kept.png)"};
  });
}

Condition Running(Words&) {
  return InGame([](Play&) { return Finding{true, "the game is running"}; });
}

Condition Not(Words& words) {
  return [inner = ParseCondition(words.Rest("a condition"))](Play& play) {
    Finding finding = inner(play);
    finding.holds = !finding.holds;
    return finding;
  };
}

}  // namespace

Condition ParseCondition(std::string_view text) {
  static const std::map<std::string, Condition (*)(Words&)> KINDS = {
      {"scene", InScene},
      {"exists", Present<false>},
      {"visible", Present<true>},
      {"whole", Whole},
      {"uncut", Uncut},
      {"low", Low},
      {"apart", Apart},
      {"clear", Clear},
      {"saved", Stored<Store::SavedData>},
      {"pref", Stored<Store::Preferences>},
      {"field", Field},
      {"log", Logged},
      {"sound", Sounded},
      {"running", Running},
      {"painted", Painted},
      {"not", Not},
  };
  Words words(text);
  const std::string name = words.Next("a condition");
  const auto kind = KINDS.find(name);
  if (kind == KINDS.end())
    throw PlayFailure(
        "scene, exists, visible, whole, uncut, low, apart, clear, saved, pref, field, log, sound, running, painted or "
        "not",
        name);
  Condition condition = kind->second(words);
  words.ExpectEnd();
  return condition;
}

}  // namespace Playtest
