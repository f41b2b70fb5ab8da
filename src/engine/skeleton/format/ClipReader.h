#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/skeleton/format/Draft.h"

namespace SkeletonFormat {

// Turns written poses and animations into clips. They may refer to each other in any order and across files. Each is
// put together when it is first asked for, and what it was made from is kept for the next.
class ClipReader {
 public:
  explicit ClipReader(const Rig& rig) : rig(rig) {}

  void DeclarePose(const Node& entry);
  void DeclareAnimation(const Node& entry);
  // Once all are declared: a Left animation that has no Right one written gets its mirror as that.
  void DeclareMirrors();

  std::vector<std::string> AnimationNames() const { return animations.written.Keys(); }
  bool HasAnimation(const std::string& name) const { return animations.written.contains(name); }
  SkeletonClip Clip(const std::string& name);
  // Makes every pose too, so that a mistake in one that nothing uses yet is found.
  void MakeAll();

 private:
  struct Library {
    const char* kind;
    OrderedMap<std::string, Node> written{};
    std::map<std::string, Draft> made{};
    std::set<std::string> underway{};

    void Declare(const Node& entry);
  };

  const Draft& Get(Library& library, const std::string& name);
  Draft PoseFrom(std::string_view expression);
  const Draft& Layer(const std::string& name);

  Draft MakePose(const Node& entry);
  Draft MakeAnimation(const Node& entry);
  std::optional<Draft> Base(const Node& entry);
  float LengthOf(const Node& entry, const std::optional<Draft>& base);

  // Lines that go by another line are `late`: they are added once all the others stand.
  void AddLines(Draft& draft, const Node& entry, bool late);
  void AddPoseKeys(Draft& draft, std::string_view text);
  void AddTerm(Draft& draft, const NamedTarget& named, std::string_view term);
  Motion::Formula Likeness(const Draft& draft, const Words& words);
  void RemoveReplaced(Draft& base, const Node& entry);

  const Rig& rig;
  Library poses{"pose"};
  Library animations{"animation"};
};

}  // namespace SkeletonFormat
